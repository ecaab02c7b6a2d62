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

// One staging folder of the run, the folder its items were staged from (where excluded items and
// items that cannot reach the destination go back), and (for the folder this run made) where each
// item stood before.
struct StagingFolder {
    OpenStaging staging;
    std::unique_ptr<OpenFolder> ownSource;  // an earlier run's source, opened by the path its marker names
    const OpenFolder* source = nullptr;
    QHash<QString, StagedOrigin> origins;
};

constexpr char kReturnedText[] = QT_TRANSLATE_NOOP("Results", "%1は転送先に移動できないため、元の場所に戻しました。");
constexpr char kLeftStagedText[] =
    QT_TRANSLATE_NOOP("Results", "%1は転送先に移動できないため、一時フォルダに残しました。");

// The staging folders an earlier run for this destination left behind, in either place.
std::vector<StagingFolder> strandedStagingFolders(const OperationContext& context, const QString& destination) {
    std::vector<StagingFolder> stranded;
    const QString target = withTrailingSlash(destination);
    const auto forThisDestination = [&](const QString&, const std::optional<StagingOwner>& owner) {
        return owner && owner->code == OperationCode::TR && withTrailingSlash(owner->destination) == target;
    };
    for (const StagingPlace& place :
         {StagingPlace{context.userFolder, kUserStagingName}, StagingPlace{destination, kDestinationStagingName}}) {
        for (OpenStaging& staging :
             stagingFolders(context.fileSystem, place.parent, place.stem.toString(), forThisDestination)) {
            std::unique_ptr<OpenFolder> source = context.fileSystem.openFolder(staging.owner->source);
            const OpenFolder* sourceFolder = source.get();
            stranded.push_back({std::move(staging), std::move(source), sourceFolder, {}});
        }
    }
    return stranded;
}

// Stage 1: every keyword with every extension, in list order, into a staging folder made for
// this run at the first pair. A stop request ends the staging; what was staged so far still goes
// through the later stages. Nothing when no staging folder was made.
std::optional<StagingFolder> stageMatches(const OperationContext& context, const RunReport& report,
                                          const OpenFolder& source, const QString& destination,
                                          const TransferConditions& conditions, QStringList guarded) {
    const StagingPlace place = chooseStagingPlace(context, destination, source.path());
    std::optional<StagingFolder> staging;
    const auto remember = [&staging](const QList<DirEntry>& moved, const QString& reason) {
        for (const DirEntry& entry : moved) staging->origins.insert(entry.name, {entry, reason});
    };
    for (const QString& keyword : conditions.keywords) {
        for (const QString& extension : conditions.extensions) {
            if (takeStopRequest(context))
                return staging;
            if (!staging) {
                std::optional<OpenStaging> made = makeStagingFolder(context, place.parent, place.stem.toString(),
                                                                    {OperationCode::TR, source.path(), destination});
                if (!made)
                    return staging;
                guarded.append(made->path());
                staging = StagingFolder{std::move(*made), nullptr, &source, {}};
            }
            const OpenFolder& into = *staging->staging.folder;
            const QString reason = reasons::transferMatch(keyword, extension);
            const StagingPatterns patterns = stagingPatterns(keyword, extension);
            for (const QString& pattern : patterns.files)
                remember(moveMatching(context, report, source, pattern, into, MatchKinds::Files, guarded).files,
                         reason);
            if (!patterns.folders.isEmpty())
                remember(
                    moveMatching(context, report, source, patterns.folders, into, MatchKinds::Folders, guarded).folders,
                    reason);
        }
    }
    return staging;
}

// Stage 2: staged files that a Not condition excludes go back to the folder they were staged
// from. A file that cannot go back (its name is taken there again) stays staged; it is never
// transferred. Every Not condition is applied even after a stop request, as a skipped one would
// transfer what it excludes. Not conditions act on files only.
// What an earlier run left and now goes back is listed as moved there.
void returnExcluded(const OperationContext& context, const RunReport& report, const StagingFolder& folder,
                    const TransferConditions& conditions) {
    if (!folder.source)
        return;
    QList<FileEntry> files;
    stagedFiles(context, *folder.staging.folder, files);
    for (const FileEntry& file : std::as_const(files)) {
        if (!conditions.excludes(file.Name))
            continue;
        const Acted moved =
            context.fileSystem.moveIn(*folder.staging.folder, file.Name, file.state, *folder.source, file.Name);
        if (moved == Acted::Done && folder.ownSource && report.listsItems())
            report.listTransfer(file.Path(), false, file.bytes(), file.modifiedSecs(), reasons::leftByEarlierRun(),
                                joinPath(folder.source->path(), file.Name));
    }
}

// One item on its way into the destination.
struct Transfer {
    const StagingFolder* from;
    QString name;
    QString stagedPath;
    ItemState state;
    const StagedOrigin* origin;  // null for what an earlier run left
    qint64 bytes;
    qint64 modifiedSecs;
};

// Lists a transferred item where it stood before this run, or where an earlier run left it.
void listTransfer(const RunReport& report, const Transfer& item, const QString& target) {
    const bool isFolder = item.state.isFolder();
    if (item.origin)
        report.listTransfer(item.origin->entry.path, isFolder, isFolder ? -1 : item.origin->entry.size,
                            item.origin->entry.modifiedSecs, item.origin->reason, target);
    else
        report.listTransfer(item.stagedPath, isFolder, isFolder ? -1 : item.bytes, item.modifiedSecs,
                            reasons::leftByEarlierRun(), target);
}

// Records a transferred item with where it stood before this run (for what an earlier run left,
// the folder it was staged from) and what it is in the destination: the same item after a
// rename, a copy with a new identity after a move to another volume.
void journalTransfer(const OperationContext& context, const Transfer& item, const OpenFolder& destination) {
    if (!context.journal)
        return;
    const QString before = item.origin         ? item.origin->entry.path
                           : item.from->source ? joinPath(item.from->source->path(), item.name)
                                               : item.stagedPath;
    ItemState identity = item.state;
    if (const std::optional<ItemState> now = context.fileSystem.stateIn(destination, item.name);
        now && now->device != item.state.device)
        identity = *now;
    context.journal->record({JournaledAction::Kind::Moved, before, joinPath(destination.path(), item.name), identity});
}

// Moves one staged item into the destination and reports what became of it. Only an item that
// arrived is reported as transferred (files counted, folders not); one whose name is taken there,
// or a folder that cannot cross to the destination's volume, goes back to the folder it was
// staged from, and stays staged for a later run when it cannot go back either.
void transferOne(const OperationContext& context, RunReport& report, const Transfer& item,
                 const OpenFolder& destination) {
    FileSystem& fs = context.fileSystem;
    const OpenFolder& staging = *item.from->staging.folder;
    const QString target = joinPath(destination.path(), item.name);
    const Acted acted = fs.moveIn(staging, item.name, item.state, destination, item.name);
    if (acted == Acted::Done) {
        journalTransfer(context, item, destination);
        if (item.state.isFolder())
            report.uncountedDone(item.name, target);
        else
            report.itemDone(item.name, target);
        if (report.listsItems())
            listTransfer(report, item, target);
        return;
    }
    if (acted == Acted::Changed) {
        report.keptChanged(item.name, item.stagedPath);
        return;
    }
    const bool returned =
        item.from->source && fs.moveIn(staging, item.name, item.state, *item.from->source, item.name) == Acted::Done;
    if (returned && !item.origin && report.listsItems())
        report.listTransfer(item.stagedPath, item.state.isFolder(), item.state.isFolder() ? -1 : item.bytes,
                            item.modifiedSecs, reasons::leftByEarlierRun(),
                            joinPath(item.from->source->path(), item.name));
    report.warning(item.name, returned ? joinPath(item.from->source->path(), item.name) : item.stagedPath,
                   returned ? kReturnedText : kLeftStagedText);
}

// Stage 3: moves the staged items into the destination: the files of every staging folder, then
// their subfolders. What is held back by a Not condition stays in its staging folder, which then
// keeps its marker for a later run.
void transferStaged(const OperationContext& context, const std::vector<StagingFolder>& stagings,
                    const OpenFolder& destination, const TransferConditions& conditions, RunReport& report) {
    QList<Transfer> files;
    QList<Transfer> folders;
    for (const StagingFolder& staging : stagings) {
        QList<FileEntry> staged;
        stagedFiles(context, *staging.staging.folder, staged);
        const auto origin = [&staging](const QString& name) {
            const auto found = staging.origins.constFind(name);
            return found == staging.origins.cend() ? nullptr : &*found;
        };
        for (const FileEntry& file : std::as_const(staged))
            if (!conditions.excludes(file.Name))
                files.append({&staging, file.Name, file.Path(), file.state, origin(file.Name), file.bytes(),
                              file.modifiedSecs()});
        for (const DirEntry& folder : stagedFolders(context, *staging.staging.folder))
            folders.append(
                {&staging, folder.name, folder.path, folder.state, origin(folder.name), -1, folder.modifiedSecs});
    }
    for (const Transfer& file : std::as_const(files)) transferOne(context, report, file, destination);
    for (const Transfer& folder : std::as_const(folders)) transferOne(context, report, folder, destination);
    for (const StagingFolder& staging : stagings) removeStagingFolder(context, staging.staging);
}

// A destination left holding nothing goes, whether this run created it or not; a preview lists it.
void removeIfEmpty(const OperationContext& context, const RunReport& report, const QString& destination,
                   const OpenFolder& folder) {
    const QString path = withoutTrailingSlash(destination);
    const qsizetype slash = path.lastIndexOf(u'/');
    const std::optional<ItemState> state = context.fileSystem.stateOf(folder);
    const std::unique_ptr<OpenFolder> parent =
        slash < 0 ? nullptr : context.fileSystem.openFolder(slash == 0 ? QStringLiteral("/") : path.left(slash));
    if (!parent || !state)
        return;
    const QString name = path.mid(slash + 1);
    const std::optional<ItemState> judged = context.fileSystem.stateIn(*parent, name);
    if (context.fileSystem.removeEmptyFolderIn(*parent, name, *state) == Acted::Done && report.listsItems())
        report.listDeletion(path, true, -1, judged ? judged->modifiedSecs : 0, QStringLiteral("0"),
                            reasons::emptyFolder());
}

}  // namespace

void S_TransferFiles(const OperationContext& context, const QString& destination, const QString& source,
                     const QString& keywords, const QString& extensions) {
    const std::unique_ptr<OpenFolder> sourceFolder = context.fileSystem.openFolder(withoutTrailingSlash(source));
    if (!sourceFolder)
        return;
    const std::unique_ptr<OpenFolder> destinationFolder = S_MakeFolder(context, destination);
    if (!destinationFolder)
        return;
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::TR), destination, kTransferredText);

    // A stop request while the lists are read leaves the flag set, so that nothing is staged.
    const TransferConditions conditions = parseTransferConditions(keywords, extensions);
    // Items an earlier run left staged for this destination go with this run's; so do the partial
    // copies of a killed run's moves across volumes, which go.
    std::vector<StagingFolder> stagings = strandedStagingFolders(context, destination);
    removeLeftoverCopies(context, *sourceFolder);
    removeLeftoverCopies(context, *destinationFolder);
    for (const StagingFolder& stranded : stagings) removeLeftoverCopies(context, *stranded.staging.folder);
    QStringList guarded{destination};
    for (const StagingFolder& stranded : stagings) guarded.append(stranded.staging.path());
    if (std::optional<StagingFolder> staging =
            stageMatches(context, report, *sourceFolder, destination, conditions, guarded))
        stagings.insert(stagings.begin(), std::move(*staging));
    for (const StagingFolder& folder : stagings) returnExcluded(context, report, folder, conditions);
    transferStaged(context, stagings, *destinationFolder, conditions, report);
    report.summary(kFilesTransferredSummary);
    removeIfEmpty(context, report, destination, *destinationFolder);
}

}  // namespace kolvex
