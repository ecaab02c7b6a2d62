/*
 * Works out where the program finds its files and where it keeps account folders. An installed
 * copy is an executable in <prefix>/bin with <prefix>/share/kolvex beside it, and any other copy
 * runs from its own folder. Help and translations are looked for beside the executable first, then
 * in the installed data folder. For an installed copy, the launcher command is read from the
 * desktop entry under <prefix>/share/applications.
 */
#include "platform/ProgramPlaces.h"

#include "platform/PathNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kolvex {
namespace {

const QString kHelpCollection = QStringLiteral("kolvex.qhc");
const QString kTranslations = QStringLiteral("translations");

// <prefix> for an executable in <prefix>/bin.
QString prefixOf(const QString& programFolder) {
    // Works on the text alone and resolves no link: "/usr/local/bin" gives "/usr/local".
    return QDir::cleanPath(programFolder + QStringLiteral("/.."));
}

QString installedDataFolder(const QString& programFolder) {
    return prefixOf(programFolder) + QStringLiteral("/share/kolvex");
}

// Whether this process may create entries in the folder: what the access rules and a
// read-only mount allow, not only the permission bits.
bool canWriteInto(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    return QFileInfo(folder).isDir() && ::access(path.constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString applicationId() {
    return QStringLiteral(KOLVEX_APP_ID);
}

ProjectPages builtInProjectPages() {
    return {QUrl(QStringLiteral(KOLVEX_WEB_PAGE)), QUrl(QStringLiteral(KOLVEX_DOWNLOAD_PAGE))};
}

bool isInstalledProgram(const QString& programFolder) {
    return lastPathPart(programFolder) == QStringLiteral("bin") &&
           QFileInfo(installedDataFolder(programFolder)).isDir();
}

bool keepsAccountsBesideProgram(const QString& programFolder) {
    // An installed copy always keeps accounts under the data home, even when its bin folder is
    // writable; any other copy keeps them beside itself only where it may write.
    return !isInstalledProgram(programFolder) && canWriteInto(programFolder);
}

QString accountFoldersBase(const QString& programFolder) {
    if (keepsAccountsBesideProgram(programFolder))
        return withoutTrailingSlash(programFolder);
    return xdgDataHome() + QStringLiteral("/kolvex");
}

QString accountFolder(const QString& base, const QString& account) {
    // An empty account name stands for the base itself, so the base's trailing slash is dropped.
    return account.isEmpty() ? withoutTrailingSlash(base) : joinPath(base, account);
}

QString xdgFolder(const char* variable, QStringView underHome) {
    const QString configured = qEnvironmentVariable(variable);
    // A relative or unset value is ignored: with XDG_DATA_HOME unset, the result is the home
    // folder plus "/.local/share".
    return QDir::cleanPath(QDir::isAbsolutePath(configured) ? configured
                                                            : QDir::homePath() + u'/' + underHome.toString());
}

QString xdgDataHome() {
    return xdgFolder("XDG_DATA_HOME", u".local/share");
}

QString helpCollectionFile(const QString& programFolder) {
    const QString beside = joinPath(programFolder, kHelpCollection);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = joinPath(installedDataFolder(programFolder), kHelpCollection);
    // When neither file exists, the path beside the program is returned, and that file is then
    // missing.
    return QFileInfo::exists(installed) ? installed : beside;
}

QString translationsFolder(const QString& programFolder) {
    const QString beside = joinPath(programFolder, kTranslations);
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = joinPath(installedDataFolder(programFolder), kTranslations);
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString installedLauncherCommand(const QString& programFolder) {
    if (!isInstalledProgram(programFolder))
        return {};
    QFile launcher(prefixOf(programFolder) + QStringLiteral("/share/applications/") + applicationId() +
                   QStringLiteral(".desktop"));
    if (!launcher.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The Exec key of the main group; keys of other groups (actions) come after its header.
    bool inMainGroup = false;
    while (!launcher.atEnd()) {
        const QString line = QString::fromUtf8(launcher.readLine()).trimmed();
        // A header switches the group, so only lines between "[Desktop Entry]" and the next header
        // count.
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QStringLiteral("Exec=")))
            return line.mid(5).trimmed();
    }
    return {};
}

}  // namespace kolvex
