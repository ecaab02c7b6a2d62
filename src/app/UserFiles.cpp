#include "app/UserFiles.h"

#include "log/HistoryFile.h"
#include "platform/Failure.h"
#include "platform/FileWriting.h"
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
    files.userFolder = accountFolder(base, account);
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
    const bool made = QFileInfo(files.userFolder).isDir() ||
                      (files.besideProgram ? QDir().mkdir(files.userFolder) : QDir().mkpath(files.userFolder));
    if (!made)
        throw KolvexError(FailureKind::PermissionDenied);
    // Made whole or not at all: a file without its header would pass for one at the next start.
    if (!createFileWith(files.settingsFile, encodeLines({u'[' + settingsSection() + u']'})))
        throw KolvexError(FailureKind::PermissionDenied);
}

void removeLeftoverTemporaries(const UserFiles& files) {
    const QString settingsName = QFileInfo(files.settingsFile).fileName();
    const QDir folder(files.userFolder);
    // Regular files only, hidden ones included (the temporaries' names start with "."); no links.
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    for (const QFileInfo& entry : folder.entryInfoList(filters)) {
        const QString target = fileOfTemporaryName(entry.fileName());
        if (target == settingsName || isDailyHistoryFileName(target))
            QFile::remove(entry.filePath());
    }
}

}  // namespace kolvex
