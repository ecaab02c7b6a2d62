#include "operations/Framework.h"

#include "operations/LocalTime.h"
#include "platform/PathNames.h"

namespace kolvex {

QString FileEntry::Size() const { return QStringLiteral("%1").arg(bytes, 12, 10, QChar(u'0')); }

QString FileEntry::Modified() const {
    const std::optional<LocalTime> time = localTime(modifiedSecs);
    if (!time)
        return {};
    const LocalTime& t = *time;
    const QChar zero(u'0');
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(t.year, 4, 10, zero)
        .arg(t.month, 2, 10, zero)
        .arg(t.day, 2, 10, zero)
        .arg(t.hour, 2, 10, zero)
        .arg(t.minute, 2, 10, zero)
        .arg(t.second, 2, 10, zero);
}

Listing F_GetFileList(const OperationContext& context, const QString& folder, QList<FileEntry>& list,
                      bool skipThumbs, bool watchStop) {
    list.clear();
    const auto entries = context.fileSystem.listFiles(folder);
    if (!entries)
        return Listing::Unreadable;
    list.reserve(entries->size());
    for (const DirEntry& entry : *entries) {
        if (watchStop && stopPending(context))
            break;
        if (skipThumbs && entry.name == kThumbnailCache)
            continue;
        list.append({entry.path, entry.name, entry.size, entry.modifiedSecs});
    }
    return list.isEmpty() ? Listing::Empty : Listing::Listed;
}

Listing F_GetFolderList(const OperationContext& context, const QString& folder, QList<FolderEntry>& list) {
    list.clear();
    const auto entries = context.fileSystem.listFolders(folder);
    if (!entries)
        return Listing::Unreadable;
    list.reserve(entries->size());
    for (const DirEntry& entry : *entries)
        list.append({entry.path, entry.name});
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

bool takeStopRequest(const OperationContext& context) { return context.StopRequested.exchange(false); }

bool stopPending(const OperationContext& context) { return context.StopRequested.load(std::memory_order_relaxed); }

}  // namespace kolvex
