/*
 * Builds FileSystem's listing and checking helpers on its walk primitives. listFiles and
 * listFolders read a folder by path, while listFilesIn and listFoldersIn read through an already
 * open folder; all four use collect to gather entries with size and time. unchangedIn compares a
 * judged state with the current one, and openBelow opens a nested folder one name at a time from a
 * base.
 */
#include "platform/FileSystem.h"

#include "platform/PathNames.h"

namespace kolvex {

namespace {

// The visitor keeps every entry and returns true, and each entry gets its full path from the
// folder path and its name. An unreadable folder gives nullopt rather than a partial list.
template <typename Walk>
std::optional<QList<DirEntry>> collect(const QString& folder, WalkRequest request, Walk walk) {
    QList<DirEntry> entries;
    const bool readable = walk(request, [&](const WalkEntry& entry) {
        entries.append({joinPath(folder, entry.name), entry.name, entry.size, entry.modifiedSecs, entry.state});
        return true;
    });
    if (!readable)
        return std::nullopt;
    return entries;
}

constexpr WalkRequest kFiles{.files = true, .folders = false, .sizeAndTime = true};
constexpr WalkRequest kFolders{.files = false, .folders = true, .sizeAndTime = true};

}  // namespace

std::optional<QList<DirEntry>> FileSystem::listFiles(const QString& folder) const {
    return collect(folder, kFiles, [&](WalkRequest r, const WalkVisitor& v) { return walkFolder(folder, r, v); });
}

std::optional<QList<DirEntry>> FileSystem::listFolders(const QString& folder) const {
    return collect(folder, kFolders, [&](WalkRequest r, const WalkVisitor& v) { return walkFolder(folder, r, v); });
}

std::optional<QList<DirEntry>> FileSystem::listFilesIn(const OpenFolder& folder) const {
    return collect(folder.path(), kFiles, [&](WalkRequest r, const WalkVisitor& v) { return walk(folder, r, v); });
}

std::optional<QList<DirEntry>> FileSystem::listFoldersIn(const OpenFolder& folder) const {
    return collect(folder.path(), kFolders, [&](WalkRequest r, const WalkVisitor& v) { return walk(folder, r, v); });
}

bool FileSystem::unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const {
    const std::optional<ItemState> now = stateIn(folder, name);
    // A name with no current state counts as changed, giving false.
    return now && judged.stillHolds(*now);
}

std::unique_ptr<OpenFolder> FileSystem::openBelow(const QString& base, const QString& folder) const {
    const QString top = withoutTrailingSlash(base);
    const QString target = withoutTrailingSlash(folder);
    // Only the base is opened by path; each lower level is opened relative to the folder opened
    // before it.
    std::unique_ptr<OpenFolder> current = openFolder(top);
    if (!current || target == top)
        return current;
    const QString prefix = withTrailingSlash(top);
    // A target outside the base fails. For example, with base "/a/b" and target "/a/bc", the
    // prefix "/a/b/" does not match.
    if (!target.startsWith(prefix))
        return nullptr;
    const QStringList levels = target.mid(prefix.size()).split(u'/');
    for (const QString& level : levels) {
        // A level that isPlainName refuses ends the walk with nullptr, as does a level that cannot
        // be opened.
        if (!isPlainName(level))
            return nullptr;
        current = openFolderIn(*current, level);
        if (!current)
            return nullptr;
    }
    return current;
}

}  // namespace kolvex
