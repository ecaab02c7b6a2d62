#include "ui/common/CBrowseFolder.h"

#include <QDir>

namespace kolvex {

// The start folder is the process's current folder at construction; m_title starts empty.
CBrowseFolder::CBrowseFolder(Prompter& prompter) : m_prompter(prompter), m_initDir(QDir::currentPath()) {}

QString CBrowseFolder::Show() const {
    return m_prompter.pickFolder(m_title, m_initDir);
}

}  // namespace kolvex
