#include "operations/Framework.h"

#include "operations/LocalTime.h"
#include "platform/PathNames.h"

namespace kolvex {

QString FileEntry::Path() const {
    return joinPath(folder, Name);
}

QString FileEntry::Size() const {
    return QStringLiteral("%1").arg(bytes, 12, 10, QChar(u'0'));
}

QString FileEntry::Modified() const {
    return stampText(modifiedSecs);
}

Listing F_GetFileList(const OperationContext& context, const QString& folder, QList<FileEntry>& list, bool skipThumbs,
                      bool watchStop, const std::function<void(qsizetype)>& listed) {
    list.clear();
    const bool readable = context.fileSystem.walkFolder(
        folder, {.files = true, .folders = false, .sizeAndTime = true}, [&](const WalkEntry& entry) {
            if (watchStop && stopPending(context))
                return false;
            if (skipThumbs && entry.name == kThumbnailCache)
                return true;
            list.append({folder, entry.name, entry.size, entry.modifiedSecs});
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
Listing F_GetFolderList(const OperationContext& context, const QString& folder, QList<FolderEntry>& list) {
    list.clear();
    const WalkRequest request{.files = false, .folders = true, .sizeAndTime = context.sink.listsItems()};
    const bool readable = context.fileSystem.walkFolder(folder, request, [&](const WalkEntry& entry) {
        list.append({joinPath(folder, entry.name), entry.name, entry.modifiedSecs});
        return true;
    });
    if (!readable)
        return Listing::Unreadable;
    return list.isEmpty() ? Listing::Empty : Listing::Listed;
}

bool F_DeleteItem(const OperationContext& context, const QString& path, const QString& recycleFlag, bool isFolder,
                  const OpenFolder* within) {
    if (recycleFlag == u"1")
        return context.fileSystem.moveToTrash(path);
    if (within && !isFolder)
        return context.fileSystem.deleteFileIn(*within, lastPathPart(path));
    return isFolder ? context.fileSystem.deleteFolder(path) : context.fileSystem.deleteFile(path);
}

bool S_MakeFolder(const OperationContext& context, const QString& path) {
    if (!path.startsWith(u'/') || !isSystemPath(path))
        return false;  // only absolute paths the system can take name one place
    const QStringList parts = path.split(u'/');
    // The first part is the empty one before the leading "/": the root. A trailing "/" gives a
    // last empty part, which re-tests the whole path.
    QString current = QStringLiteral("/");
    for (qsizetype i = 1; i < parts.size(); ++i) {
        current = current.endsWith(u'/') && i == 1 ? current + parts[i] : current + u'/' + parts[i];
        if (!context.fileSystem.folderExists(current) && !context.fileSystem.createFolder(current))
            return false;
    }
    return true;
}

namespace {

bool cancelled(const OperationContext& context) {
    return context.cancelled && context.cancelled->load(std::memory_order_relaxed);
}

}  // namespace

bool takeStopRequest(const OperationContext& context) {
    return context.StopRequested.exchange(false) || cancelled(context);
}

bool stopPending(const OperationContext& context) {
    return context.StopRequested.load(std::memory_order_relaxed) || cancelled(context);
}

}  // namespace kolvex
