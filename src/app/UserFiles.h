#pragma once

#include "platform/FileSystem.h"

#include <QString>

namespace kolvex {

// Where one account keeps its files: a folder named after it, beside the program or in the
// XDG data folder (see accountFoldersBase).
struct UserFiles {
    QString programFolder;
    QString userFolder;         // base + "/" + account; the base itself without an account
    QString settingsFile;       // userFolder + "/Kolvex.ini"
    bool besideProgram = true;  // the base is the program folder, which exists already
};

// The account's files beside the program.
UserFiles userFilesFor(const QString& programFolder, const QString& account);
// The account's files where this program keeps them: beside itself when it is a copy in a
// folder it can write, else in <XDG data home>/kolvex/.
UserFiles chooseUserFiles(const QString& programFolder, const QString& account);

// Creates the user folder and the settings file holding only its section header, each only
// when missing. Beside the program only the user folder itself is made; in the XDG data folder
// the folders above it too. Throws KolvexError when either cannot be made.
void ensureSettingsFile(const UserFiles& files);

// Removes what saves cut short (the process killed) left in the user folder: the temporaries of
// the settings file and of the daily history files, known by the exact name writeFileAtomically
// gives them. Only regular files directly in the folder go, never a folder or a link (nor what it
// points at). Called once this copy holds its lock, so that no other copy is saving meanwhile.
void removeLeftoverTemporaries(const UserFiles& files, FileSystem& fileSystem);

}  // namespace kolvex
