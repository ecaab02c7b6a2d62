#pragma once

#include <QString>

namespace kolvex {

// Where one account keeps its files: a folder named after it beside the program.
struct UserFiles {
    QString programFolder;
    QString userFolder;    // programFolder + "/" + account; the program folder itself without an account
    QString settingsFile;  // userFolder + "/Kolvex.ini"
};

UserFiles userFilesFor(const QString& programFolder, const QString& account);

// Creates the user folder (one level) and the settings file holding only its section header,
// each only when missing. Throws KolvexError when either cannot be made.
void ensureSettingsFile(const UserFiles& files);

}  // namespace kolvex
