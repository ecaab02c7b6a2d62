#include "platform/FileSystem.h"

#include "platform/PathNames.h"

namespace kolvex {

namespace {

std::optional<QList<DirEntry>> collect(const FileSystem& fs, const QString& folder, WalkRequest request) {
    QList<DirEntry> entries;
    const bool readable = fs.walkFolder(folder, request, [&](const WalkEntry& entry) {
        entries.append({joinPath(folder, entry.name), entry.name, entry.size, entry.modifiedSecs});
        return true;
    });
    if (!readable)
        return std::nullopt;
    return entries;
}

}  // namespace

std::optional<QList<DirEntry>> FileSystem::listFiles(const QString& folder) const {
    return collect(*this, folder, {.files = true, .folders = false, .sizeAndTime = true});
}

std::optional<QList<DirEntry>> FileSystem::listFolders(const QString& folder) const {
    return collect(*this, folder, {.files = false, .folders = true, .sizeAndTime = true});
}

std::unique_ptr<ReadableFile> FileSystem::openForReadingIn(const OpenFolder& folder, const QString& name) const {
    return isPlainName(name) ? openForReading(joinPath(folder.path(), name)) : nullptr;
}

bool FileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    return isPlainName(name) && deleteFile(joinPath(folder.path(), name));
}

}  // namespace kolvex
