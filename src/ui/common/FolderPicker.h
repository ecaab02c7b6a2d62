#pragma once

#include "platform/Prompter.h"

#include <QString>

namespace kolvex {

// The folder picker: set the start folder and the title, call pick, get the chosen folder's
// full path or an empty string when the user cancelled.
class FolderPicker {
public:
    // The start folder defaults to the process's current folder.
    explicit FolderPicker(Prompter& prompter);

    QString startFolder() const { return m_startFolder; }
    void setStartFolder(const QString& value) { m_startFolder = value; }
    QString title() const { return m_title; }
    void setTitle(const QString& value) { m_title = value; }

    QString pick() const;

private:
    Prompter& m_prompter;
    QString m_startFolder;
    QString m_title;
};

}  // namespace kolvex
