#include "app/UserFiles.h"

#include "platform/Failure.h"
#include "platform/FileWriting.h"
#include "platform/PathNames.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"

#include <QDir>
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
    // Made whole or not at all: a file without its header would pass for one at the next start.
    if (!createFileWith(files.settingsFile, encodeLines({u'[' + settingsSection() + u']'})))
        throw KolvexError(FailureKind::PermissionDenied);
}

}  // namespace kolvex
