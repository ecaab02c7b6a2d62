#include "app/UserFiles.h"

#include "platform/Failure.h"
#include "platform/PathNames.h"
#include "platform/ProgramPlaces.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolvex {

namespace {

UserFiles userFilesIn(const QString& programFolder, const QString& base, const QString& account) {
    UserFiles files;
    files.programFolder = withoutTrailingSlash(programFolder);
    files.userFolder = account.isEmpty() ? withoutTrailingSlash(base) : joinPath(base, account);
    files.settingsFile = joinPath(files.userFolder, QStringLiteral("Kolvex.ini"));
    files.besideProgram = withoutTrailingSlash(base) == files.programFolder;
    return files;
}

}  // namespace

UserFiles userFilesFor(const QString& programFolder, const QString& account) {
    return userFilesIn(programFolder, programFolder, account);
}

UserFiles chooseUserFiles(const QString& programFolder, const QString& account) {
    return userFilesIn(programFolder, accountFoldersBase(programFolder), account);
}

void ensureSettingsFile(const UserFiles& files) {
    if (QFileInfo::exists(files.settingsFile))
        return;
    const bool made = QFileInfo(files.userFolder).isDir()
        || (files.besideProgram ? QDir().mkdir(files.userFolder) : QDir().mkpath(files.userFolder));
    if (!made)
        throw KolvexError(FailureKind::PermissionDenied);
    QFile file(files.settingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw KolvexError(FailureKind::PermissionDenied);
    const QByteArray header = encodeLines({u'[' + settingsSection() + u']'});
    if (file.write(header) != header.size())
        throw KolvexError(FailureKind::DeviceIo);
}

}  // namespace kolvex
