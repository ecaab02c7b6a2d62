#pragma once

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

}  // namespace kolvex
