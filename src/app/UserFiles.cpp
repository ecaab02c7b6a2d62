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

// Through the user folder held open, as operations delete: regular files only (never a link),
// each while it is still the file listed.
void removeLeftoverTemporaries(const UserFiles& files, FileSystem& fileSystem) {
    const QString settingsName = QFileInfo(files.settingsFile).fileName();
    const std::unique_ptr<OpenFolder> folder = fileSystem.openFolder(files.userFolder);
    const auto entries = folder ? fileSystem.listFilesIn(*folder) : std::nullopt;
    for (const DirEntry& entry : entries.value_or(QList<DirEntry>())) {
        const QString target = fileOfTemporaryName(entry.name);
        if (entry.state.kind == ItemState::Kind::File && (target == settingsName || isDailyHistoryFileName(target)))
            fileSystem.deleteIn(*folder, entry.name, entry.state);
    }
}

}  // namespace kolvex
