// Empty-folder deletion: direct subfolders that hold nothing (but perhaps a thumbnail cache) go.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"

namespace kolvex {
namespace {

// What an empty folder was judged to hold: nothing, or the thumbnail cache in the state it was in.
struct EmptyContent {
    std::optional<ItemState> thumbnails;
};

// Empty: no subfolder and no file but "Thumbs.db". A folder that cannot be read is not empty.
// Links inside are entries like files, so a link to a folder makes its folder non-empty. One walk
// over the folder answers, and it ends at the first entry that makes the folder non-empty.
// The thumbnail cache's state is read as the walk hands it over.
std::optional<EmptyContent> emptyContent(const OperationContext& context, const OpenFolder& folder) {
    bool empty = true;
    EmptyContent content;
    const bool readable = context.fileSystem.walk(
        folder, {.files = true, .folders = true, .sizeAndTime = false}, [&](const WalkEntry& entry) {
            empty = !entry.isFolder && entry.name == kThumbnailCache;
            if (empty)
                content.thumbnails = context.fileSystem.stateIn(folder, entry.name);
            empty = empty && content.thumbnails && !content.thumbnails->isFolder();
            return empty;
        });
    if (!readable || !empty)
        return std::nullopt;
    return content;
}

// Whether the folder still holds exactly what it was judged to hold.
bool stillHolds(const OperationContext& context, const OpenFolder& folder, const EmptyContent& judged) {
    const std::optional<EmptyContent> now = emptyContent(context, folder);
    if (!now || now->thumbnails.has_value() != judged.thumbnails.has_value())
        return false;
    return !judged.thumbnails || context.fileSystem.unchangedIn(folder, kThumbnailCache.toString(), *judged.thumbnails);
}

// Deletes exactly what was judged: for good, the thumbnail cache by its name and then the folder
// by a removal that fails on a folder holding anything; to the trash, the folder as it is, after a
// last look that it holds nothing new. Anything that arrived since makes the folder stay. The folder
// is let go before it is removed, so that the removal frees it at once rather than when it is let
// go; the removal itself checks that the name is still the folder judged.
Acted removeJudged(const OperationContext& context, const OpenFolder& parent, const FolderEntry& sub,
                   std::unique_ptr<OpenFolder> folder, const ItemState& state, const EmptyContent& content,
                   const QString& recycleFlag) {
    FileSystem& fs = context.fileSystem;
    if (recycleFlag == u"1") {
        if (!stillHolds(context, *folder, content))
            return Acted::Changed;
        folder.reset();
        return trashItem(context, parent, sub.Name, state, sub.Path);
    }
    if (content.thumbnails) {
        const Acted thumbnails = fs.deleteIn(*folder, kThumbnailCache.toString(), *content.thumbnails);
        if (thumbnails != Acted::Done)
            return thumbnails;
    }
    folder.reset();
    return removeEmptyFolder(context, parent, sub.Name, state);
}

}  // namespace

void S_DeleteEmptyFolders(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::EM), folder);

    QList<FolderEntry> subfolders;
    if (F_GetFolderList(context, *open, subfolders) != Listing::Listed) {
        report.notice(kNoFoldersNotice);
        return;
    }
    // Each subfolder is judged when it is reached, after the ones before it were handled, through
    // the folder opened for judging it.
    for (const FolderEntry& sub : std::as_const(subfolders)) {
        if (takeStopRequest(context))
            break;
        std::unique_ptr<OpenFolder> opened = context.fileSystem.openFolderIn(*open, sub.Name);
        const std::optional<ItemState> state = opened ? context.fileSystem.stateOf(*opened) : std::nullopt;
        const std::optional<EmptyContent> content = state ? emptyContent(context, *opened) : std::nullopt;
        if (!content)
            continue;
        const Acted outcome = removeJudged(context, *open, sub, std::move(opened), *state, *content, recycleFlag);
        if (report.acted(outcome, sub.Name, sub.Path))
            report.folderDeleted(sub, recycleFlag, [] { return reasons::emptyFolder(); });
    }
    report.summary(kFoldersDeletedSummary);
}

}  // namespace kolvex
