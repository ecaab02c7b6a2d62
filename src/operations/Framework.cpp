/*
 * Shared steps of operations: opening a run's folder and checking it is still the one queued,
 * listing its files or folders, deleting, trashing or removing items and journaling what was done,
 * creating a folder path part by part, and reading stop requests. beginRun clears StopRequested
 * once the folder opens. An action is journaled only when the file system reports Done.
 */
#include "operations/Framework.h"

#include "operations/LocalTime.h"
#include "platform/PathNames.h"

namespace kolvex {

QString FileEntry::Path() const {
    return joinPath(folder, Name);
}

QString FileEntry::Size() const {
    // Twelve digits padded with zeros, so sizes sort as text: 1234 gives 000000001234.
    return QStringLiteral("%1").arg(bytes(), 12, 10, QChar(u'0'));
}

QString FileEntry::Modified() const {
    return stampText(modifiedSecs());
}

std::unique_ptr<OpenFolder> beginRun(const OperationContext& context, const QString& folder) {
    const FileSystem& fs = context.fileSystem;
    std::unique_ptr<OpenFolder> open = context.registeredFolder.isEmpty()
                                           ? fs.openFolder(withoutTrailingSlash(folder))
                                           : fs.openBelow(context.registeredFolder, folder);
    // When the queue recorded the folder's state, the folder opened now must still match it; a
    // kind of None means nothing was recorded, and the check is skipped.
    if (open && context.queuedFolder.kind != ItemState::Kind::None) {
        const std::optional<ItemState> now = fs.stateOf(*open);
        if (!now || !context.queuedFolder.stillHolds(*now))
            return nullptr;  // another folder took its place since it was queued
    }
    // The stop flag is cleared only after the folder opened, so a failed start leaves a pending
    // request as it was.
    if (open)
        context.StopRequested.store(false);
    return open;
}

Listing F_GetFileList(const OperationContext& context, const OpenFolder& folder, QList<FileEntry>& list,
                      bool skipThumbs, bool watchStop, const std::function<void(qsizetype)>& listed) {
    list.clear();
    const bool readable = context.fileSystem.walk(folder, {.files = true, .folders = false, .sizeAndTime = true},
                                                  [&](const WalkEntry& entry) {
                                                      if (watchStop && stopPending(context))
                                                          return false;
                                                      // The thumbnail cache file is neither listed nor
                                                      // passed to the listed callback.
                                                      if (skipThumbs && entry.name == kThumbnailCache)
                                                          return true;
                                                      list.append({folder.path(), entry.name, entry.state});
                                                      if (listed)
                                                          listed(list.size() - 1);
                                                      return true;
                                                  });
    if (!readable)
        return Listing::Unreadable;
    return list.isEmpty() ? Listing::Empty : Listing::Listed;
}

// The folders' times are read only for a sink that lists the items acted on: the kind of each
// entry alone comes with the folder read.
Listing F_GetFolderList(const OperationContext& context, const OpenFolder& folder, QList<FolderEntry>& list) {
    list.clear();
    const WalkRequest request{.files = false, .folders = true, .sizeAndTime = context.sink.listsItems()};
    const bool readable = context.fileSystem.walk(folder, request, [&](const WalkEntry& entry) {
        list.append({joinPath(folder.path(), entry.name), entry.name, entry.modifiedSecs});
        return true;
    });
    if (!readable)
        return Listing::Unreadable;
    return list.isEmpty() ? Listing::Empty : Listing::Listed;
}

Acted F_DeleteItem(const OperationContext& context, const OpenFolder& folder, const QString& name,
                   const ItemState& judged, const QString& recycleFlag, const QString& shownPath) {
    FileSystem& fs = context.fileSystem;
    const auto before = [&] { return shownPath.isEmpty() ? joinPath(folder.path(), name) : shownPath; };
    // Only the exact text "1" sends the item to the trash; any other flag deletes it for good, a
    // folder together with its whole tree.
    if (recycleFlag == u"1")
        return trashItem(context, folder, name, judged, before());
    const Acted acted = judged.isFolder() ? fs.removeTreeIn(folder, name, judged) : fs.deleteIn(folder, name, judged);
    if (acted == Acted::Done)
        journalDeletion(context, before, judged);
    return acted;
}

Acted trashItem(const OperationContext& context, const OpenFolder& folder, const QString& name, const ItemState& judged,
                const QString& shownPath) {
    QString placed;
    const Acted acted = context.fileSystem.trashIn(folder, name, judged, shownPath, &placed);
    // With no journal set, the item is still trashed and nothing is recorded; placed is the entry
    // the trash made for it.
    if (acted == Acted::Done && context.journal)
        context.journal->record({JournaledAction::Kind::Trashed, shownPath, placed, judged});
    return acted;
}

Acted removeEmptyFolder(const OperationContext& context, const OpenFolder& folder, const QString& name,
                        const ItemState& judged) {
    const Acted acted = context.fileSystem.removeEmptyFolderIn(folder, name, judged);
    if (acted == Acted::Done)
        journalDeletion(
            context, [&] { return joinPath(folder.path(), name); }, judged);
    return acted;
}

std::unique_ptr<OpenFolder> S_MakeFolder(const OperationContext& context, const QString& path) {
    if (!path.startsWith(u'/') || !isSystemPath(path))
        return nullptr;  // only absolute paths the system can take name one place
    FileSystem& fs = context.fileSystem;
    std::unique_ptr<OpenFolder> current = fs.openFolder(QStringLiteral("/"));
    QString reached = QStringLiteral("/");
    // Each part is opened from the root down; a missing one is created in its parent and opened
    // again. When that fails, current becomes null, and the next round, or the return after the
    // last part, gives null.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!current)
            return nullptr;
        reached = joinPath(reached, part);
        std::unique_ptr<OpenFolder> next = fs.openFolder(reached);
        if (!next && fs.createFolderIn(*current, part))
            next = fs.openFolder(reached);
        current = std::move(next);
    }
    return current;
}

namespace {

bool cancelled(const OperationContext& context) {
    // A null cancel flag counts as not cancelled; a set one is read relaxed.
    return context.cancelled && context.cancelled->load(std::memory_order_relaxed);
}

}  // namespace

bool takeStopRequest(const OperationContext& context) {
    // The exchange consumes the stop request so it is answered once, while a cancel flag stays set
    // and keeps answering true.
    return context.StopRequested.exchange(false) || cancelled(context);
}

bool stopPending(const OperationContext& context) {
    // Unlike takeStopRequest, this only looks, leaving the request pending for a later take.
    return context.StopRequested.load(std::memory_order_relaxed) || cancelled(context);
}

}  // namespace kolvex
