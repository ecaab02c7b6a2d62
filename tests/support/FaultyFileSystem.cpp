/*
 * Wraps the local file system for tests. Each override cleans the path, checks it against the set
 * that the matching fail call filled, and reports a failure (false, nullptr, Acted::Failed or
 * nullopt) without touching the disk; otherwise it passes the call to ForwardingFileSystem.
 * Deleting, trashing and moving go through aboutToChange first, so every such path is recorded and
 * handed to beforeChange, even when the call then fails.
 */
#include "support/FaultyFileSystem.h"

#include "platform/PathNames.h"

namespace kolvex::test {

// Dropping the trailing slash makes "/a/" and "/a" the same entry in every fail set.
QString FaultyFileSystem::clean(const QString& path) {
    return withoutTrailingSlash(path);
}

QString FaultyFileSystem::aboutToChange(const OpenFolder& folder, const QString& name) {
    const QString path = joinPath(folder.path(), name);
    {
        // The lock guards changedPaths, which deletions running several at once append to.
        const std::lock_guard lock(m_changes);
        changedPaths.append(path);
    }
    // The hook runs after the path is recorded and outside the lock, so it may change the real
    // folder.
    if (beforeChange)
        beforeChange(path);
    return clean(path);
}

bool FaultyFileSystem::walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const {
    // A folder marked as failing returns false before any walk starts.
    return !m_list.contains(clean(folder)) && ForwardingFileSystem::walkFolder(folder, request, visit);
}

bool FaultyFileSystem::walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const {
    return !m_list.contains(clean(folder.path())) && ForwardingFileSystem::walk(folder, request, visit);
}

std::unique_ptr<ReadableFile> FaultyFileSystem::openForReading(const QString& path) const {
    if (m_read.contains(clean(path)))
        return nullptr;
    return ForwardingFileSystem::openForReading(path);
}

std::unique_ptr<ReadableFile> FaultyFileSystem::openForReadingIn(const OpenFolder& folder, QStringView name) const {
    if (m_read.contains(clean(joinPath(folder.path(), name))))
        return nullptr;
    return ForwardingFileSystem::openForReadingIn(folder, name);
}

// This gives the test its moment before the check but records nothing in changedPaths.
bool FaultyFileSystem::unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const {
    if (beforeChange)
        beforeChange(joinPath(folder.path(), name));
    return ForwardingFileSystem::unchangedIn(folder, name, judged);
}

Acted FaultyFileSystem::deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    // aboutToChange runs before the set lookup, so even a failed delete is recorded.
    if (m_delete.contains(aboutToChange(folder, name)))
        return Acted::Failed;
    return ForwardingFileSystem::deleteIn(folder, name, judged);
}

Acted FaultyFileSystem::removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    if (m_delete.contains(aboutToChange(folder, name)))
        return Acted::Failed;
    return ForwardingFileSystem::removeEmptyFolderIn(folder, name, judged);
}

Acted FaultyFileSystem::removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    if (m_delete.contains(aboutToChange(folder, name)))
        return Acted::Failed;
    return ForwardingFileSystem::removeTreeIn(folder, name, judged);
}

Acted FaultyFileSystem::trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged,
                                const QString& shownPath, QString* placedAt) {
    if (m_trash.contains(aboutToChange(folder, name)))
        return Acted::Failed;
    return ForwardingFileSystem::trashIn(folder, name, judged, shownPath, placedAt);
}

Acted FaultyFileSystem::moveIn(const OpenFolder& from, const QString& name, const ItemState& judged,
                               const OpenFolder& to, const QString& newName) {
    // Only the source path is recorded. The move fails if the source is marked, if the full target
    // path is marked, or if the target folder is marked for failMovingInto.
    const QString source = aboutToChange(from, name);
    if (m_move.contains(source) || m_move.contains(clean(joinPath(to.path(), newName))) ||
        m_moveInto.contains(clean(to.path())))
        return Acted::Failed;
    return ForwardingFileSystem::moveIn(from, name, judged, to, newName);
}

bool FaultyFileSystem::createFolderIn(const OpenFolder& folder, const QString& name) {
    // Creating a folder or file is neither recorded nor passed to beforeChange.
    return !m_create.contains(clean(joinPath(folder.path(), name))) &&
           ForwardingFileSystem::createFolderIn(folder, name);
}

bool FaultyFileSystem::createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) {
    return !m_create.contains(clean(joinPath(folder.path(), name))) &&
           ForwardingFileSystem::createFileIn(folder, name, content);
}

std::optional<qint64> FaultyFileSystem::freeSpace(const QString& path) const {
    if (m_freeSpaceFails)
        return std::nullopt;
    return ForwardingFileSystem::freeSpace(path);
}

QString FaultyFileSystem::volumeOf(const QString& path) const {
    const QString cleaned = clean(path);
    // The first matching entry wins, in the order setVolume added them. A prefix "/a" matches "/a"
    // and "/a/b" but not "/ab".
    for (const auto& [prefix, volume] : m_volumes)
        if (cleaned == prefix || cleaned.startsWith(prefix + u'/'))
            return volume;
    return ForwardingFileSystem::volumeOf(path);
}

}  // namespace kolvex::test
