// File transfer: what the keyword and extension conditions select in the source moves to the
// destination in three stages: the matches into a staging folder, what a Not condition excludes
// back to the source, the rest on into the destination.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "operations/Staging.h"
#include "operations/TransferConditions.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

namespace kolvex {
namespace {

// The staging folder is always one that did not exist before the run: a folder named temp that
// the user keeps in the destination, or items an earlier run could not place, are never taken
// for staged items. In the user folder it is not BL's temp, whose content BL deletes.
constexpr QStringView kDestinationStagingName = u"temp";
constexpr QStringView kUserStagingName = u"transfer-temp";

// Staging stays on the source's volume where it can: inside the destination when the source lies
// on another volume than the program and on the destination's, in the user folder otherwise.
QString chooseStagingFolder(const OperationContext& context, const QString& destination, const QString& source) {
    const FileSystem& fs = context.fileSystem;
    const QString sourceVolume = fs.volumeOf(source);
    if (sourceVolume != fs.volumeOf(context.programFolder) && sourceVolume == fs.volumeOf(destination))
        return unusedPath(fs, destination, kDestinationStagingName.toString());
    return unusedPath(fs, context.userFolder, kUserStagingName.toString());
}

// Stage 1: every keyword with every extension, in list order. A stop request ends the staging;
// what was staged so far still goes through the later stages.
void stageMatches(const OperationContext& context, const QString& source, const QString& staging,
                  const TransferConditions& conditions, const QStringList& guarded) {
    for (const QString& keyword : conditions.keywords) {
        for (const QString& extension : conditions.extensions) {
            if (takeStopRequest(context))
                return;
            S_MakeFolder(context, staging);
            const StagingPatterns patterns = stagingPatterns(keyword, extension);
            for (const QString& pattern : patterns.files)
                moveMatching(context, source, pattern, staging, MatchKinds::Files, guarded);
            if (!patterns.folders.isEmpty())
                moveMatching(context, source, patterns.folders, staging, MatchKinds::Folders, guarded);
        }
    }
}

// Stage 2: staged files that a Not condition excludes go back to the source. A file that cannot
// go back (its name is taken there again) stays staged; it is never transferred. Every Not
// condition is applied even after a stop request, as a skipped one would transfer what it
// excludes. Not conditions act on files only.
void returnExcluded(const OperationContext& context, const QString& staging, const QString& source,
                    const TransferConditions& conditions) {
    const auto files = context.fileSystem.listFiles(staging);
    if (!files)
        return;
    for (const DirEntry& file : *files)
        if (conditions.excludes(file.name))
            context.fileSystem.moveFile(file.path, joinPath(source, file.name));
}

// Stage 3: reports and moves the staged items into the destination. What cannot move (its name
// is taken there) or is held back by a Not condition stays in the staging folder, which is then
// kept for the user to find.
void transferStaged(const OperationContext& context, const QString& staging, const QString& destination,
                    const TransferConditions& conditions, RunReport& report) {
    FileSystem& fs = context.fileSystem;
    QList<FileEntry> staged;
    QList<FolderEntry> folders;
    F_GetFileList(context, staging, staged, false, false);
    F_GetFolderList(context, staging, folders);
    QList<FileEntry> files;
    for (const FileEntry& file : std::as_const(staged))
        if (!conditions.excludes(file.Name))
            files.append(file);

    for (const FileEntry& file : std::as_const(files))
        report.itemDone(file.Name, joinPath(destination, file.Name));
    for (const FolderEntry& folder : std::as_const(folders))
        report.detail(folder.Name, joinPath(destination, folder.Name));

    for (const FileEntry& file : std::as_const(files))
        fs.moveFile(file.Path(), joinPath(destination, file.Name));
    for (const FolderEntry& folder : std::as_const(folders))
        fs.moveFolder(folder.Path, joinPath(destination, folder.Name));
    fs.removeEmptyFolder(staging);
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
    const QString staging = chooseStagingFolder(context, destination, source);
    stageMatches(context, source, staging, conditions, {staging, destination});
    if (fs.folderExists(staging)) {
        returnExcluded(context, staging, source, conditions);
        transferStaged(context, staging, destination, conditions, report);
    }
    report.summary(kFilesTransferredSummary);
    // A destination left holding nothing goes, whether this run created it or not.
    fs.removeEmptyFolder(destination);
}

}  // namespace kolvex
