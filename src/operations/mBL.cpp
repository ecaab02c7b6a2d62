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

constexpr char kListMissingNotice[] = QT_TRANSLATE_NOOP("Results", "ブラックリストファイルがありません。");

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
std::optional<OpenStaging> leftStagingFolder(const OperationContext& context) {
    const auto blacklists = [](const QString& name, const std::optional<StagingOwner>& owner) {
        return owner ? owner->code == OperationCode::BL : name == kStagingName;
    };
    std::vector<OpenStaging> left =
        stagingFolders(context.fileSystem, context.userFolder, kStagingName.toString(), blacklists);
    if (left.empty())
        return std::nullopt;
    return std::move(left.front());
}

// Lists what a keyword staged: it is deleted with the staging folder's content.
void listStaged(const RunReport& report, const WildcardMatches& moved, const QString& recycleFlag,
                const QString& reason) {
    for (const DirEntry& file : moved.files)
        report.listDeletion(file.path, false, file.size, file.modifiedSecs, recycleFlag, reason);
    for (const DirEntry& folder : moved.folders)
        report.listDeletion(folder.path, true, -1, folder.modifiedSecs, recycleFlag, reason);
}

// Where the staged items stood before: this run's in the work folder, an earlier run's in the
// folder its staging folder's marker names.
struct StagedOrigins {
    QString workFolder;
    QString earlierSource;  // empty when not known: the item then names its staged place
    QSet<QString> stagedNow;

    QString of(const QString& name, const QString& stagedPath) const {
        if (stagedNow.contains(name))
            return joinPath(workFolder, name);
        return earlierSource.isEmpty() ? stagedPath : joinPath(earlierSource, name);
    }
};

// Lists what an earlier run left in the staging folder: it is deleted with the new items.
void listLeftovers(const OperationContext& context, const RunReport& report, const OpenFolder& staging,
                   const QList<FileEntry>& files, const QString& recycleFlag, const QSet<QString>& stagedNow) {
    for (const FileEntry& file : files)
        if (!stagedNow.contains(file.Name))
            report.listDeletion(file.Path(), false, file.bytes(), file.modifiedSecs(), recycleFlag,
                                reasons::leftByEarlierRun());
    for (const DirEntry& folder : stagedFolders(context, staging))
        if (!stagedNow.contains(folder.name))
            report.listDeletion(folder.path, true, -1, folder.modifiedSecs, recycleFlag, reasons::leftByEarlierRun());
}

// Empties the staging folder and removes it. To the trash, everything goes item by item, each
// entry naming where the item stood in the folder it was staged from, so that restoring it puts it
// back there; what the trash refuses stays staged (never deleted for good) and the next run takes
// it, so the folder goes only once it is empty. Permanently, the files go first and then the
// folder with whatever it still holds. Only what went is counted.
void deleteStaged(const OperationContext& context, RunReport& report, const OpenStaging& staging,
                  const QList<FileEntry>& files, const QString& recycleFlag, const StagedOrigins& origins) {
    QList<const FileEntry*> gone;
    for (const FileEntry& file : files)
        if (F_DeleteItem(context, *staging.folder, file.Name, file.state, recycleFlag,
                         origins.of(file.Name, file.Path())) == Acted::Done)
            gone.append(&file);
    for (const FileEntry* file : std::as_const(gone)) report.itemDone(file->Name, file->Path());
    if (recycleFlag != u"1") {
        const QList<DirEntry> folders = stagedFolders(context, *staging.folder);
        if (context.fileSystem.removeTreeIn(*staging.parent, staging.name, staging.state) == Acted::Done)
            for (const DirEntry& folder : folders)
                journalDeletion(
                    context, [&] { return origins.of(folder.name, folder.path); }, folder.state);
        return;
    }
    for (const DirEntry& folder : stagedFolders(context, *staging.folder))
        F_DeleteItem(context, *staging.folder, folder.name, folder.state, recycleFlag,
                     origins.of(folder.name, folder.path));
    removeStagingFolder(context, staging);
}

}  // namespace

void S_DeleteBlacklistFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    FileSystem& fs = context.fileSystem;
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    const QString workFolder = withTrailingSlash(folder);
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

    std::optional<OpenStaging> staging = leftStagingFolder(context);
    const bool adopted = staging.has_value();
    StagedOrigins origins{workFolder, adopted && staging->owner ? staging->owner->source : QString(), {}};
    for (const QString& keyword : readKeywords(context, lines)) {
        if (takeStopRequest(context))
            break;
        if (keyword.isEmpty())
            continue;
        if (!staging)
            staging = makeStagingFolder(context, context.userFolder, kStagingName.toString(),
                                        {OperationCode::BL, workFolder, QString()});
        if (!staging)
            break;
        const WildcardMatches moved = moveMatching(context, report, *open, u'*' + keyword + u'*', *staging->folder,
                                                   MatchKinds::FilesAndFolders, {staging->path()});
        for (const DirEntry& entry : moved.files) origins.stagedNow.insert(entry.name);
        for (const DirEntry& entry : moved.folders) origins.stagedNow.insert(entry.name);
        if (report.listsItems())
            listStaged(report, moved, recycleFlag, reasons::blacklistKeyword(keyword));
    }

    // What reached the staging folder, now or in an earlier run that left it there, is deleted.
    if (!staging)
        return;
    QList<FileEntry> files;
    if (stagedFiles(context, *staging->folder, files) == Listing::Unreadable)
        return;
    if (adopted && report.listsItems())
        listLeftovers(context, report, *staging->folder, files, recycleFlag, origins.stagedNow);
    deleteStaged(context, report, *staging, files, recycleFlag, origins);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
