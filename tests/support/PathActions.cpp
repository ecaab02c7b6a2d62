/*
 * Lets a test call each change of the file-system service with a full path. The parent is opened
 * from the path's folder part, the item's state is read in it, and the service's by-folder call
 * gets the folder, name and state. When a step finds nothing, such as a parent that cannot be
 * opened or a missing item, the result is Acted::Failed or false, and the service's change is
 * never called.
 */
#include "support/PathActions.h"

#include "platform/PathNames.h"

namespace kolvex::test {
namespace {

// Returns the text before the last '/' of the cleaned path. A clean '/a/b' gives '/a'; '/a' (slash
// at 0) and a bare 'name' (no slash) both give '/'.
QString parentOf(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : clean.left(slash);
}

// Opens the parent and hands it, with the item's name and present state, to `act`.
template <typename Act>
Acted onItem(FileSystem& fs, const QString& path, Act act) {
    const std::unique_ptr<OpenFolder> parent = fs.openFolder(parentOf(path));
    const QString name = lastPathPart(path);
    // stateIn is asked only when the parent opened, and the parent stays alive until act returns.
    const std::optional<ItemState> state = parent ? fs.stateIn(*parent, name) : std::nullopt;
    return state ? act(*parent, name, *state) : Acted::Failed;
}

}  // namespace

Acted deletePath(FileSystem& fs, const QString& path) {
    return onItem(fs, path,
                  [&](const OpenFolder& f, const QString& n, const ItemState& s) { return fs.deleteIn(f, n, s); });
}

Acted removeTreePath(FileSystem& fs, const QString& path) {
    return onItem(fs, path,
                  [&](const OpenFolder& f, const QString& n, const ItemState& s) { return fs.removeTreeIn(f, n, s); });
}

Acted removeEmptyPath(FileSystem& fs, const QString& path) {
    return onItem(fs, path, [&](const OpenFolder& f, const QString& n, const ItemState& s) {
        return fs.removeEmptyFolderIn(f, n, s);
    });
}

Acted trashPath(FileSystem& fs, const QString& path) {
    return onItem(fs, path, [&](const OpenFolder& f, const QString& n, const ItemState& s) {
        return fs.trashIn(f, n, s, withoutTrailingSlash(path));
    });
}

Acted movePath(FileSystem& fs, const QString& from, const QString& to) {
    // The target's folder is opened before the source, and if that fails the source is never
    // opened.
    const std::unique_ptr<OpenFolder> target = fs.openFolder(parentOf(to));
    if (!target)
        return Acted::Failed;
    return onItem(fs, from, [&](const OpenFolder& f, const QString& n, const ItemState& s) {
        return fs.moveIn(f, n, s, *target, lastPathPart(to));
    });
}

bool createFolderPath(FileSystem& fs, const QString& path) {
    const std::unique_ptr<OpenFolder> parent = fs.openFolder(parentOf(path));
    return parent && fs.createFolderIn(*parent, lastPathPart(path));
}

bool createFilePath(FileSystem& fs, const QString& path, const QByteArray& content) {
    const std::unique_ptr<OpenFolder> parent = fs.openFolder(parentOf(path));
    return parent && fs.createFileIn(*parent, lastPathPart(path), content);
}

}  // namespace kolvex::test
