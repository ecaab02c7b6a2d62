#include "support/FaultyFileSystem.h"

#include "platform/PathNames.h"

namespace kolvex::test {

QString FaultyFileSystem::clean(const QString& path) {
    return withoutTrailingSlash(path);
}

void FaultyFileSystem::recordChange(const QString& path) {
    const std::lock_guard lock(m_changes);
    changedPaths.append(path);
}

bool FaultyFileSystem::walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const {
    return !m_list.contains(clean(folder)) && ForwardingFileSystem::walkFolder(folder, request, visit);
}

std::unique_ptr<ReadableFile> FaultyFileSystem::openForReading(const QString& path) const {
    if (m_read.contains(clean(path)))
        return nullptr;
    return ForwardingFileSystem::openForReading(path);
}

std::unique_ptr<ReadableFile> FaultyFileSystem::openForReadingIn(const OpenFolder& folder, const QString& name) const {
    if (m_read.contains(clean(joinPath(folder.path(), name))))
        return nullptr;
    return ForwardingFileSystem::openForReadingIn(folder, name);
}

bool FaultyFileSystem::deleteFile(const QString& path) {
    recordChange(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFile(path);
}

bool FaultyFileSystem::deleteFolder(const QString& path) {
    recordChange(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFolder(path);
}

bool FaultyFileSystem::removeEmptyFolder(const QString& path) {
    recordChange(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::removeEmptyFolder(path);
}

bool FaultyFileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    const QString path = joinPath(folder.path(), name);
    recordChange(path);
    return !m_delete.contains(clean(path)) && ForwardingFileSystem::deleteFileIn(folder, name);
}

bool FaultyFileSystem::moveToTrash(const QString& path) {
    recordChange(path);
    return !m_trash.contains(clean(path)) && ForwardingFileSystem::moveToTrash(path);
}

bool FaultyFileSystem::createFolder(const QString& path) {
    return !m_create.contains(clean(path)) && ForwardingFileSystem::createFolder(path);
}

bool FaultyFileSystem::createFile(const QString& path, const QByteArray& content) {
    return !m_create.contains(clean(path)) && ForwardingFileSystem::createFile(path, content);
}

bool FaultyFileSystem::moveFile(const QString& from, const QString& to) {
    recordChange(from);
    if (m_move.contains(clean(from)) || m_move.contains(clean(to)))
        return false;
    return ForwardingFileSystem::moveFile(from, to);
}

bool FaultyFileSystem::moveFolder(const QString& from, const QString& to) {
    recordChange(from);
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
