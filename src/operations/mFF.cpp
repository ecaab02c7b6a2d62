// Same-name deletion: a file whose name without extension equals a subfolder's name beside it
// (an archive already unpacked into that folder) is deleted; the folder stays.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"

#include <QSet>

namespace kolvex {
namespace {

// The name up to the last "."; a name without "." is its own base name.
QStringView baseName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QStringView(name) : QStringView(name).left(dot);
}

// Files whose base name equals a subfolder's name exactly (letter case counts), in file order.
// The stop flag is read before each file is matched; a request ends the matching and stays
// pending.
QList<ChosenFile> filesNamedLikeFolders(const OperationContext& context, const QList<FileEntry>& files,
                                        const QList<FolderEntry>& folders) {
    QSet<QString> folderNames;
    for (const FolderEntry& sub : folders) folderNames.insert(sub.Name);
    QList<ChosenFile> matches;
    for (const FileEntry& file : files) {
        if (stopPending(context))
            break;
        const QString base = baseName(file.Name).toString();
        if (folderNames.contains(base))
            matches.append({&file, reasons::sameNameFolder(base), nullptr});
    }
    return matches;
}

}  // namespace

void S_DeleteSameNameFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::FF), folder);

    QList<FolderEntry> folders;
    if (F_GetFolderList(context, *open, folders) != Listing::Listed) {
        report.notice(kNoFoldersNotice);
        return;
    }
    QList<FileEntry> files;
    if (F_GetFileList(context, *open, files, false, false) != Listing::Listed) {
        report.notice(kNoFilesNotice);
        return;
    }
    report.deleteFilesInOrder(*open, filesNamedLikeFolders(context, files, folders), recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
