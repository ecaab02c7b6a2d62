// Blacklist deletion: files and subfolders whose names hold a keyword of the user's list Del.txt
// go, by way of a staging folder temp in the user folder.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "operations/Staging.h"
#include "platform/PathNames.h"
#include "platform/TextCodec.h"
#include "settings/OperationCode.h"

#include <QSet>

namespace kolvex {
namespace {

constexpr QStringView kListMissingNotice = u"ブラックリストファイルがありません。";

// The lines in file order, each as it stands. The stop flag is read before each line; a request
// ends the reading and stays pending, so that no keyword is applied.
QStringList readKeywords(const OperationContext& context, const QStringList& lines) {
    QStringList keywords;
    for (const QString& line : lines) {
        if (stopPending(context))
            break;
        keywords.append(line);
    }
    return keywords;
}

constexpr QStringView kStagingName = u"temp";

// BL's staging folder in the user folder: the one an earlier run left (marked as BL's, or the
// plain temp of a version that did not mark it), else none yet.
QString leftStagingFolder(const OperationContext& context) {
    const auto blacklists = [](const QString& name, const std::optional<StagingOwner>& owner) {
        return owner ? owner->code == OperationCode::BL : name == kStagingName;
    };
    return stagingFolders(context.fileSystem, context.userFolder, kStagingName.toString(), blacklists).value(0);
}

// Lists what a keyword staged: it is deleted with the staging folder's content.
void listStaged(const RunReport& report, const WildcardMatches& moved, const QString& recycleFlag,
                const QString& reason, QSet<QString>& stagedNow) {
    for (const DirEntry& file : moved.files) {
        report.listDeletion(file.path, false, file.size, file.modifiedSecs, recycleFlag, reason);
        stagedNow.insert(file.name);
    }
    for (const DirEntry& folder : moved.folders) {
        report.listDeletion(folder.path, true, -1, folder.modifiedSecs, recycleFlag, reason);
        stagedNow.insert(folder.name);
    }
}

// Lists what an earlier run left in the staging folder: it is deleted with the new items.
void listLeftovers(const OperationContext& context, const RunReport& report, const QString& staging,
                   const QList<FileEntry>& files, const QString& recycleFlag, const QSet<QString>& stagedNow) {
    for (const FileEntry& file : files)
        if (!stagedNow.contains(file.Name))
            report.listDeletion(file.Path(), false, file.bytes, file.modifiedSecs, recycleFlag,
                                reasons::leftByEarlierRun());
    QList<FolderEntry> folders;
    F_GetFolderList(context, staging, folders);
    for (const FolderEntry& folder : std::as_const(folders))
        if (!stagedNow.contains(folder.Name))
            report.listDeletion(folder.Path, true, -1, folder.modifiedSecs, recycleFlag, reasons::leftByEarlierRun());
}

// Empties the staging folder and removes it. To the trash, everything goes item by item; what the
// trash refuses stays staged (never deleted for good) and the next run takes it, so the folder
// goes only once it is empty. Permanently, the files go first and then the folder with whatever
// it still holds.
void deleteStaged(const OperationContext& context, const QString& staging, const QList<FileEntry>& files,
                  const QString& recycleFlag) {
    for (const FileEntry& file : files) F_DeleteItem(context, file.Path(), recycleFlag, false);
    if (recycleFlag != u"1") {
        context.fileSystem.deleteFolder(staging);
        return;
    }
    QList<FolderEntry> folders;
    F_GetFolderList(context, staging, folders);
    for (const FolderEntry& folder : std::as_const(folders)) F_DeleteItem(context, folder.Path, recycleFlag, true);
    removeStagingFolder(context, staging);
}

}  // namespace

void S_DeleteBlacklistFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    FileSystem& fs = context.fileSystem;
    if (!fs.folderExists(folder))
        return;
    const QString workFolder = withTrailingSlash(folder);
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::BL), workFolder);

    const QString listFile = joinPath(context.userFolder, QStringLiteral("Del.txt"));
    if (!fs.fileExists(listFile)) {
        report.notice(kListMissingNotice);
        return;
    }
    const std::optional<QString> text = readTextFile(listFile);
    if (!text)
        return;  // a list that cannot be read ends the run without a row, moving nothing
    const QStringList lines = splitLines(*text);
    if (lines.isEmpty())
        return;

    QString staging = leftStagingFolder(context);
    const bool adopted = !staging.isEmpty();
    QSet<QString> stagedNow;  // names this run staged; the rest was left by an earlier run
    for (const QString& keyword : readKeywords(context, lines)) {
        if (takeStopRequest(context))
            break;
        if (keyword.isEmpty())
            continue;
        if (staging.isEmpty())
            staging = makeStagingFolder(context, context.userFolder, kStagingName.toString(),
                                        {OperationCode::BL, workFolder, QString()});
        if (staging.isEmpty())
            break;
        const WildcardMatches moved =
            moveMatching(context, workFolder, u'*' + keyword + u'*', staging, MatchKinds::FilesAndFolders, {staging});
        if (report.listsItems())
            listStaged(report, moved, recycleFlag, reasons::blacklistKeyword(keyword), stagedNow);
    }

    // What reached the staging folder, now or in an earlier run that left it there, is deleted.
    if (staging.isEmpty() || !fs.folderExists(staging))
        return;
    QList<FileEntry> files;
    if (stagedFiles(context, staging, files) == Listing::Unreadable)
        return;
    for (const FileEntry& file : std::as_const(files)) report.itemDone(file.Name, file.Path());
    if (adopted && report.listsItems())
        listLeftovers(context, report, staging, files, recycleFlag, stagedNow);
    deleteStaged(context, staging, files, recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
