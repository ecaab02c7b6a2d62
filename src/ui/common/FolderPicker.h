#pragma once

#include "platform/Prompter.h"

#include <QString>

namespace kolvex {

// The folder picker: set the start folder and the title, call Show, get the chosen folder's
// full path or an empty string when the user cancelled.
class FolderPicker {
public:
    // The start folder defaults to the process's current folder.
    explicit FolderPicker(Prompter& prompter);

    QString InitDir() const { return m_initDir; }
    void setInitDir(const QString& value) { m_initDir = value; }
    QString Title() const { return m_title; }
    void setTitle(const QString& value) { m_title = value; }

    QString Show() const;

private:
    Prompter& m_prompter;
    QString m_initDir;
    QString m_title;
};

}  // namespace kolvex
