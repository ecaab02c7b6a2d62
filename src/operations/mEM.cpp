// Empty-folder deletion: direct subfolders that hold nothing (but perhaps a thumbnail cache) go.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"

namespace kolvex {
namespace {

// Empty: no subfolder and no file but "Thumbs.db". A folder that cannot be read is not empty.
// Links inside are entries like files, so a link to a folder makes its folder non-empty. One walk
// over the folder answers, and it ends at the first entry that makes the folder non-empty.
bool isEmptyFolder(const OperationContext& context, const QString& path) {
    bool empty = true;
    const bool readable = context.fileSystem.walkFolder(path, {.files = true, .folders = true, .sizeAndTime = false},
                                                        [&](const WalkEntry& entry) {
                                                            empty = !entry.isFolder && entry.name == kThumbnailCache;
                                                            return empty;
                                                        });
    return readable && empty;
}

}  // namespace

void S_DeleteEmptyFolders(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    if (!context.fileSystem.folderExists(folder))
        return;
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::EM), folder);

    QList<FolderEntry> subfolders;
    if (F_GetFolderList(context, folder, subfolders) != Listing::Listed) {
        report.notice(kNoFoldersNotice);
        return;
    }
    // Each subfolder is judged when it is reached, after the ones before it were handled.
    for (const FolderEntry& sub : std::as_const(subfolders)) {
        if (takeStopRequest(context))
            break;
        if (isEmptyFolder(context, sub.Path))
            report.deleteFolder(sub, recycleFlag, [] { return reasons::emptyFolder(); });
    }
    report.summary(kFoldersDeletedSummary);
}

}  // namespace kolvex
