// File transfer: what the keyword and extension conditions select in the source moves to the
// destination in three stages: the matches into a staging folder, what a Not condition excludes
// back to the source, the rest on into the destination. What an earlier run left staged for the
// same destination goes along.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "operations/Staging.h"
#include "operations/TransferConditions.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

namespace kolvex {
namespace {

// A new staging folder never takes over a folder that exists already: a folder named temp that
// the user keeps in the destination is never taken for staged items. In the user folder it is not
// BL's temp, whose content BL deletes. Only folders whose marker names this destination are
// adopted, with what an earlier run left in them.
constexpr QStringView kDestinationStagingName = u"temp";
constexpr QStringView kUserStagingName = u"transfer-temp";

// Where a new staging folder goes.
struct StagingPlace {
    QString parent;
    QStringView stem;
};

// Staging stays on the source's volume where it can, so that items move by rename (a folder can
// move no other way): inside the destination when the source lies on another volume than the user
// folder and on the destination's, in the user folder otherwise.
StagingPlace chooseStagingPlace(const OperationContext& context, const QString& destination, const QString& source) {
    const FileSystem& fs = context.fileSystem;
    const QString sourceVolume = fs.volumeOf(source);
    if (sourceVolume != fs.volumeOf(context.userFolder) && sourceVolume == fs.volumeOf(destination))
        return {destination, kDestinationStagingName};
    return {context.userFolder, kUserStagingName};
}

// What this run staged, by name in its staging folder: where it stood and which condition took it.
struct StagedOrigin {
    DirEntry entry;
    QString reason;
};

// One staging folder of the run, the folder its items were staged from, and (for the folder this
// run made) where each item stood before.
struct StagingFolder {
    QString path;
    QString source;
    QHash<QString, StagedOrigin> origins;
};

// The staging folders an earlier run for this destination left behind, in either place.
QList<StagingFolder> strandedStagingFolders(const OperationContext& context, const QString& destination) {
    QList<StagingFolder> stranded;
    const QString target = withTrailingSlash(destination);
    for (const StagingPlace& place :
         {StagingPlace{context.userFolder, kUserStagingName}, StagingPlace{destination, kDestinationStagingName}}) {
        QHash<QString, QString> sources;
        const auto forThisDestination = [&](const QString& name, const std::optional<StagingOwner>& owner) {
            if (!owner || owner->code != OperationCode::TR || withTrailingSlash(owner->destination) != target)
                return false;
            sources.insert(name, owner->source);
            return true;
        };
        for (const QString& path :
             stagingFolders(context.fileSystem, place.parent, place.stem.toString(), forThisDestination))
            stranded.append({path, sources.value(lastPathPart(path)), {}});
    }
    return stranded;
}

// Stage 1: every keyword with every extension, in list order, into a staging folder made for
// this run at the first pair. A stop request ends the staging; what was staged so far still goes
// through the later stages. The path is empty when no staging folder was made.
StagingFolder stageMatches(const OperationContext& context, const QString& source, const QString& destination,
                           const TransferConditions& conditions, QStringList guarded) {
    const StagingPlace place = chooseStagingPlace(context, destination, source);
    StagingFolder staging{{}, source, {}};
    const auto remember = [&staging](const QList<DirEntry>& moved, const QString& reason) {
        for (const DirEntry& entry : moved) staging.origins.insert(entry.name, {entry, reason});
    };
    for (const QString& keyword : conditions.keywords) {
        for (const QString& extension : conditions.extensions) {
            if (takeStopRequest(context))
                return staging;
            if (staging.path.isEmpty()) {
                staging.path = makeStagingFolder(context, place.parent, place.stem.toString(),
                                                 {OperationCode::TR, source, destination});
                if (staging.path.isEmpty())
                    return staging;
                guarded.append(staging.path);
            }
            const QString reason = reasons::transferMatch(keyword, extension);
            const StagingPatterns patterns = stagingPatterns(keyword, extension);
            for (const QString& pattern : patterns.files)
                remember(moveMatching(context, source, pattern, staging.path, MatchKinds::Files, guarded).files,
                         reason);
            if (!patterns.folders.isEmpty())
                remember(
                    moveMatching(context, source, patterns.folders, staging.path, MatchKinds::Folders, guarded).folders,
                    reason);
        }
    }
    return staging;
}

// Stage 2: staged files that a Not condition excludes go back to the folder they were staged
// from. A file that cannot go back (its name is taken there again) stays staged; it is never
// transferred. Every Not condition is applied even after a stop request, as a skipped one would
// transfer what it excludes. Not conditions act on files only.
void returnExcluded(const OperationContext& context, const StagingFolder& staging,
                    const TransferConditions& conditions) {
    QList<FileEntry> files;
    stagedFiles(context, staging.path, files);
    for (const FileEntry& file : std::as_const(files))
        if (conditions.excludes(file.Name))
            context.fileSystem.moveFile(file.Path(), joinPath(staging.source, file.Name));
}

// One item on its way into the destination.
struct Transfer {
    QString name;
    QString stagedPath;
    bool isFolder;
    const StagedOrigin* origin;  // null for what an earlier run left
    qint64 bytes;
    qint64 modifiedSecs;
};

// Lists a transferred item where it stood before this run, or where an earlier run left it.
void listTransfer(const RunReport& report, const Transfer& item, const QString& target) {
    if (item.origin)
        report.listTransfer(item.origin->entry.path, item.isFolder, item.isFolder ? -1 : item.origin->entry.size,
                            item.origin->entry.modifiedSecs, item.origin->reason, target);
    else
        report.listTransfer(item.stagedPath, item.isFolder, item.isFolder ? -1 : item.bytes, item.modifiedSecs,
                            reasons::leftByEarlierRun(), target);
}

// Stage 3: reports and moves the staged items into the destination: the files of every staging
// folder, then their subfolders. What cannot move (its name is taken there) or is held back by a
// Not condition stays in its staging folder, which then keeps its marker for a later run.
void transferStaged(const OperationContext& context, const QList<StagingFolder>& stagings, const QString& destination,
                    const TransferConditions& conditions, RunReport& report) {
    FileSystem& fs = context.fileSystem;
    QList<Transfer> files;
    QList<Transfer> folders;
    for (const StagingFolder& staging : stagings) {
        QList<FileEntry> staged;
        QList<FolderEntry> subfolders;
        stagedFiles(context, staging.path, staged);
        F_GetFolderList(context, staging.path, subfolders);
        const auto origin = [&staging](const QString& name) {
            const auto found = staging.origins.constFind(name);
            return found == staging.origins.cend() ? nullptr : &*found;
        };
        for (const FileEntry& file : std::as_const(staged))
            if (!conditions.excludes(file.Name))
                files.append({file.Name, file.Path(), false, origin(file.Name), file.bytes, file.modifiedSecs});
        for (const FolderEntry& folder : std::as_const(subfolders))
            folders.append({folder.Name, folder.Path, true, origin(folder.Name), -1, folder.modifiedSecs});
    }

    for (const Transfer& file : std::as_const(files)) report.itemDone(file.name, joinPath(destination, file.name));
    for (const Transfer& folder : std::as_const(folders))
        report.uncountedDone(folder.name, joinPath(destination, folder.name));

    for (const Transfer& file : std::as_const(files)) {
        const QString target = joinPath(destination, file.name);
        if (fs.moveFile(file.stagedPath, target) && report.listsItems())
            listTransfer(report, file, target);
    }
    for (const Transfer& folder : std::as_const(folders)) {
        const QString target = joinPath(destination, folder.name);
        if (fs.moveFolder(folder.stagedPath, target) && report.listsItems())
            listTransfer(report, folder, target);
    }
    for (const StagingFolder& staging : stagings) removeStagingFolder(context, staging.path);
}

}  // namespace

void S_TransferFiles(const OperationContext& context, const QString& destination, const QString& source,
                     const QString& keywords, const QString& extensions) {
    FileSystem& fs = context.fileSystem;
    if (!fs.folderExists(source))
        return;
    if (!fs.folderExists(destination))
        S_MakeFolder(context, destination);
    if (!fs.folderExists(destination))
        return;
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::TR), destination, kTransferredSuffix);

    // A stop request while the lists are read leaves the flag set, so that nothing is staged.
    const TransferConditions conditions = parseTransferConditions(keywords, extensions);
    // Items an earlier run left staged for this destination go with this run's.
    QList<StagingFolder> stagings = strandedStagingFolders(context, destination);
    QStringList guarded{destination};
    for (const StagingFolder& stranded : std::as_const(stagings)) guarded.append(stranded.path);
    StagingFolder staging = stageMatches(context, source, destination, conditions, guarded);
    if (!staging.path.isEmpty())
        stagings.prepend(std::move(staging));
    for (const StagingFolder& folder : std::as_const(stagings)) returnExcluded(context, folder, conditions);
    transferStaged(context, stagings, destination, conditions, report);
    report.summary(kFilesTransferredSummary);
    // A destination left holding nothing goes, whether this run created it or not.
    fs.removeEmptyFolder(destination);
}

}  // namespace kolvex
