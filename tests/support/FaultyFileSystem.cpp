#include "support/FaultyFileSystem.h"

#include "platform/PathNames.h"

namespace kolvex::test {

QString FaultyFileSystem::clean(const QString& path) { return withoutTrailingSlash(path); }

std::optional<QList<DirEntry>> FaultyFileSystem::listFiles(const QString& folder) const {
    if (m_list.contains(clean(folder)))
        return std::nullopt;
    return ForwardingFileSystem::listFiles(folder);
}

std::optional<QList<DirEntry>> FaultyFileSystem::listFolders(const QString& folder) const {
    if (m_list.contains(clean(folder)))
        return std::nullopt;
    return ForwardingFileSystem::listFolders(folder);
}

std::unique_ptr<QIODevice> FaultyFileSystem::openForReading(const QString& path) const {
    if (m_read.contains(clean(path)))
        return nullptr;
    return ForwardingFileSystem::openForReading(path);
}

bool FaultyFileSystem::deleteFile(const QString& path) {
    changedPaths.append(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFile(path);
}

bool FaultyFileSystem::deleteFolder(const QString& path) {
    changedPaths.append(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFolder(path);
}

bool FaultyFileSystem::removeEmptyFolder(const QString& path) {
    changedPaths.append(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::removeEmptyFolder(path);
}

bool FaultyFileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    const QString path = joinPath(folder.path(), name);
    changedPaths.append(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFileIn(folder, name);
}

bool FaultyFileSystem::moveToTrash(const QString& path) {
    changedPaths.append(path);
    return !m_trash.contains(clean(path)) && ForwardingFileSystem::moveToTrash(path);
}

bool FaultyFileSystem::createFolder(const QString& path) {
    return !m_create.contains(clean(path)) && ForwardingFileSystem::createFolder(path);
}

bool FaultyFileSystem::moveFile(const QString& from, const QString& to) {
    changedPaths.append(from);
    if (m_move.contains(clean(from)) || m_move.contains(clean(to)))
        return false;
    return ForwardingFileSystem::moveFile(from, to);
}

bool FaultyFileSystem::moveFolder(const QString& from, const QString& to) {
    changedPaths.append(from);
    if (m_move.contains(clean(from)) || m_move.contains(clean(to)))
        return false;
    return ForwardingFileSystem::moveFolder(from, to);
}

std::optional<qint64> FaultyFileSystem::freeSpace(const QString& path) const {
    if (m_freeSpaceFails)
        return std::nullopt;
    return ForwardingFileSystem::freeSpace(path);
}

QString FaultyFileSystem::volumeOf(const QString& path) const {
    const QString cleaned = clean(path);
    for (const auto& [prefix, volume] : m_volumes)
        if (cleaned == prefix || cleaned.startsWith(prefix + u'/'))
            return volume;
    return ForwardingFileSystem::volumeOf(path);
}

}  // namespace kolvex::test
