#include "ui/common/FolderPicker.h"

#include <QDir>

namespace kolvex {

FolderPicker::FolderPicker(Prompter& prompter) : m_prompter(prompter), m_initDir(QDir::currentPath()) {}

QString FolderPicker::Show() const {
    return m_prompter.pickFolder(m_title, m_initDir);
}

}  // namespace kolvex
