/*
 * Hands the folder choice to the prompter, which is held only by reference and so must outlive the
 * picker.
 */
#include "ui/common/FolderPicker.h"

#include <QDir>

namespace kolvex {

FolderPicker::FolderPicker(Prompter& prompter) : m_prompter(prompter), m_startFolder(QDir::currentPath()) {}

QString FolderPicker::pick() const {
    return m_prompter.pickFolder(m_title, m_startFolder);
}

}  // namespace kolvex
