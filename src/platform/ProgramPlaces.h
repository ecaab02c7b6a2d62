#pragma once

#include <QString>
#include <QUrl>

namespace kolvex {

// The name the desktop knows the program by: its launcher, icon and metainfo files are named
// after it, and the window reports it so the desktop can match the window to the launcher.
QString applicationId();

// The project's pages on the web that the program offers to open: the about box's link and the
// update check's download page. Either is empty when the build names none.
struct ProjectPages {
    QUrl web;
    QUrl download;
};
ProjectPages builtInProjectPages();

// Where the program finds its own files and keeps each account's files.
//
// A program folder is "installed" when it is <prefix>/bin and <prefix>/share/kolvex/ exists
// beside it (cmake --install, the Debian package). Otherwise it is a copied executable, which
// stays portable: the account folders go beside it as long as it can write there.
bool isInstalledProgram(const QString& programFolder);

// The folder that holds one folder per account: the program folder itself for a portable copy
// in a folder it can write, else <XDG data home>/kolvex.
QString accountFoldersBase(const QString& programFolder);
// One account's folder under such a base: base/account, or the base itself for an account
// without a name.
QString accountFolder(const QString& base, const QString& account);
bool keepsAccountsBesideProgram(const QString& programFolder);

// The folder an XDG variable names when it is an absolute path (the XDG rules ignore a relative
// one), else the given folder under the home folder.
QString xdgFolder(const char* variable, QStringView underHome);
// $XDG_DATA_HOME, else ~/.local/share.
QString xdgDataHome();

// The compiled help collection: beside the executable, else in <prefix>/share/kolvex/.
QString helpCollectionFile(const QString& programFolder);

// The folder of the compiled translations: beside the executable, else in
// <prefix>/share/kolvex/translations/.
QString translationsFolder(const QString& programFolder);

// The Exec value of the launcher installed with the program (<prefix>/share/applications/),
// or an empty string when there is none or it holds no usable command.
QString installedLauncherCommand(const QString& programFolder);

}  // namespace kolvex
