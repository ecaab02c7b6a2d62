/*
 * Sums the file sizes under a folder by a depth-first walk over a stack of pending paths, and
 * gives a copy of an item carrying that sum when the item is a folder.
 */
#include "operations/FolderContent.h"

namespace kolvex {

qint64 folderContentBytes(const FileSystem& fileSystem, const QString& folder) {
    qint64 bytes = 0;
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        for (const DirEntry& file : fileSystem.listFiles(current).value_or(QList<DirEntry>())) bytes += file.size;
        for (const DirEntry& sub : fileSystem.listFolders(current).value_or(QList<DirEntry>()))
            pending.append(sub.path);
    }
    return bytes;
}

ActedItem measured(const ActedItem& item, const FileSystem& fileSystem) {
    ActedItem result = item;
    // A file keeps the bytes it already had.
    if (result.isFolder)
        result.bytes = folderContentBytes(fileSystem, result.path);
    return result;
}

}  // namespace kolvex
