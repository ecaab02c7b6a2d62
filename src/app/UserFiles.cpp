#include "app/UserFiles.h"

#include "platform/Failure.h"
#include "platform/PathNames.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolvex {

UserFiles userFilesFor(const QString& programFolder, const QString& account) {
    UserFiles files;
    files.programFolder = withoutTrailingSlash(programFolder);
    files.userFolder = account.isEmpty() ? files.programFolder : joinPath(files.programFolder, account);
    files.settingsFile = joinPath(files.userFolder, QStringLiteral("Kolvex.ini"));
    return files;
}

void ensureSettingsFile(const UserFiles& files) {
    if (QFileInfo::exists(files.settingsFile))
        return;
    if (!QFileInfo(files.userFolder).isDir() && !QDir().mkdir(files.userFolder))
        throw KolvexError(FailureKind::PermissionDenied);
    QFile file(files.settingsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw KolvexError(FailureKind::PermissionDenied);
    const QByteArray header = encodeLines({u'[' + settingsSection() + u']'});
    if (file.write(header) != header.size())
        throw KolvexError(FailureKind::DeviceIo);
}

}  // namespace kolvex
