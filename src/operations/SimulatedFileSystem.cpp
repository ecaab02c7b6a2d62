#include "operations/SimulatedFileSystem.h"

#include "platform/PathNames.h"

#include <QDateTime>
#include <QHash>
#include <QScopeGuard>

#include <algorithm>

namespace kolvex {
namespace {

QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Whether `folder` is `path` or lies below it: a change at `path` reaches it.
bool reaches(const QString& path, const QString& folder) {
    return path == u"/" || (folder.startsWith(path) && (folder.size() == path.size() || folder[path.size()] == u'/'));
}

QString childPrefix(const QString& folder) {
    return folder == u"/" ? folder : folder + u'/';
}

// The state of an entry whose kind alone the picture tells.
ItemState kindOnly(bool isFolder) {
    ItemState state;
    state.kind = isFolder ? ItemState::Kind::Folder : ItemState::Kind::File;
    return state;
}

// A file made in the picture, read from its content.
class ContentFile final : public ReadableFile {
public:
    explicit ContentFile(QByteArray content) : m_content(std::move(content)) {}
    qint64 readAt(qint64 offset, char* buffer, qint64 length) override {
        const qint64 count = std::clamp<qint64>(m_content.size() - offset, 0, length);
        std::copy_n(m_content.constData() + offset, count, buffer);
        return count;
    }

private:
    QByteArray m_content;
};

// Size and time of real entries, looked up by listing each folder once.
class RealEntries {
public:
    RealEntries(const FileSystem& real, bool folders) : m_real(real), m_folders(folders) {}
    DirEntry find(const QString& path) {
        const QString folder = parentOf(path);
        auto it = m_byFolder.find(folder);
        if (it == m_byFolder.end()) {
            QHash<QString, DirEntry> entries;
            const auto listed = m_folders ? m_real.listFolders(folder) : m_real.listFiles(folder);
            for (const DirEntry& entry : listed.value_or(QList<DirEntry>())) entries.insert(entry.name, entry);
            it = m_byFolder.insert(folder, entries);
        }
        return it->value(lastPathPart(path));
    }

private:
    const FileSystem& m_real;
    bool m_folders;
    QHash<QString, QHash<QString, DirEntry>> m_byFolder;
};

}  // namespace

// A path names nothing once it or a folder above it was taken away; an added entry stands for
// itself; anything else shows the real entry below its parent's real path.
std::optional<SimulatedFileSystem::Node> SimulatedFileSystem::node(const QString& path) const {
    if (m_gone.isEmpty() && m_added.isEmpty())
        return Node{path, nullptr};
    if (m_gone.contains(path))
        return std::nullopt;
    if (path == u"/" || !path.startsWith(u'/'))
        return Node{path, nullptr};
    const qsizetype slash = path.lastIndexOf(u'/');
    const QStringView parentPath = slash == 0 ? QStringView(u"/") : QStringView(path).left(slash);
    const std::optional<Node> parent = parentNode(parentPath);
    if (!parent)
        return std::nullopt;
    if (const auto added = m_added.constFind(path); added != m_added.cend())
        return Node{added->origin, &*added};
    if (parent->real.isEmpty())
        return std::nullopt;  // a new folder holds only what was added to it
    if (parent->real == parentPath)
        return Node{path, nullptr};  // the folder shows itself, and so does the entry
    return Node{joinPath(parent->real, lastPathPart(path)), nullptr};
}

// Look-ups come mostly for the entries of one folder after another, and between them for the
// entries of a subfolder just walked: the nodes of the last two parents asked for are kept.
std::optional<SimulatedFileSystem::Node> SimulatedFileSystem::parentNode(QStringView parentPath) const {
    if (m_keptParents[1] && m_keptParents[1]->first == parentPath)
        std::swap(m_keptParents[0], m_keptParents[1]);
    if (m_keptParents[0] && m_keptParents[0]->first == parentPath)
        return m_keptParents[0]->second;
    QString text = parentPath.toString();
    std::optional<Node> parent = node(text);
    m_keptParents[1] = std::move(m_keptParents[0]);
    m_keptParents[0].emplace(std::move(text), parent);
    return parent;
}

bool SimulatedFileSystem::isFolder(const Node& n) const {
    return n.added ? n.added->isFolder : inner().folderExists(n.real);
}

bool SimulatedFileSystem::isFile(const Node& n) const {
    return n.added ? !n.added->isFolder : inner().fileExists(n.real);
}

bool SimulatedFileSystem::folderExists(const QString& path) const {
    const auto n = node(withoutTrailingSlash(path));
    return n && isFolder(*n);
}

bool SimulatedFileSystem::fileExists(const QString& path) const {
    const auto n = node(withoutTrailingSlash(path));
    return n && isFile(*n);
}

bool SimulatedFileSystem::changedBelow(const QString& prefix) const {
    if (m_goneBelow.contains(prefix))
        return true;
    const auto added = m_added.lowerBound(prefix);
    return added != m_added.cend() && added.key().startsWith(prefix);
}

// The real entries that the picture still shows, then the entries added to the folder. While the
// picture holds no change below the folder, its real entries pass straight through.
bool SimulatedFileSystem::walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const {
    const QString clean = withoutTrailingSlash(folder);
    const auto n = node(clean);
    if (!n || (n->added && !n->added->isFolder))
        return false;
    const QString prefix = childPrefix(clean);
    bool going = true;
    qsizetype handed = 0;
    // A walk of the folders alone (a listing of subfolders) remembers them, for openFolderIn.
    const bool listsFolders = request.folders && !request.files;
    ListedNames folders;
    if (!n->real.isEmpty()) {
        const bool filtered = changedBelow(prefix);
        Visit walk{prefix, nullptr, m_changes, 0, false};
        Visit* const outer = m_visit;
        const bool readable = inner().walkFolder(n->real, request, [&](const WalkEntry& entry) {
            const QString path = filtered ? prefix + entry.name : QString();
            if (filtered && (m_gone.contains(path) || m_added.contains(path)))
                return true;
            if (listsFolders && entry.isFolder && n->real == clean)
                folders.append(entry.name);
            walk.entry = &entry;
            walk.deleted = false;
            m_visit = &walk;
            ++handed;
            const auto restore = qScopeGuard([&] { m_visit = outer; });
            return going = visit(entry);
        });
        if (!readable)
            return false;
    }
    if (listsFolders)
        m_listedFolders.emplace(clean, std::move(folders));
    if (going)
        handed += walkAdded(prefix, request, visit);
    m_lastWalked = LastWalk{clean, m_changes, request.files && request.folders && going, handed, 0};
    return true;
}

// The entries are gathered before the first visit, since a visitor may change the picture (take
// the entry it was handed) while the walk goes on.
qsizetype SimulatedFileSystem::walkAdded(const QString& prefix, WalkRequest request, const WalkVisitor& visit) const {
    if (m_added.isEmpty())
        return 0;
    RealEntries files(inner(), false), folders(inner(), true);
    QList<WalkEntry> entries;
    for (auto it = m_added.lowerBound(prefix); it != m_added.cend() && it.key().startsWith(prefix); ++it) {
        const QString name = it.key().mid(prefix.size());
        if (name.contains(u'/') || !(it->isFolder ? request.folders : request.files))
            continue;
        DirEntry origin = it->origin.isEmpty() ? DirEntry{{}, {}, it->content.size(), it->madeSecs, {}}
                                               : (it->isFolder ? folders : files).find(it->origin);
        if (origin.state.kind == ItemState::Kind::None)
            origin.state = kindOnly(it->isFolder);
        entries.append({name, it->isFolder, origin.size, origin.modifiedSecs, origin.state});
    }
    qsizetype handed = 0;
    for (const WalkEntry& entry : entries) {
        ++handed;
        if (!visit(entry))
            break;
    }
    return handed;
}

std::unique_ptr<ReadableFile> SimulatedFileSystem::openForReading(const QString& path) const {
    const auto n = node(withoutTrailingSlash(path));
    if (!n || !isFile(*n))
        return nullptr;
    if (!n->real.isEmpty())
        return inner().openForReading(n->real);
    return std::make_unique<ContentFile>(n->added->content);
}

std::unique_ptr<OpenFolder> SimulatedFileSystem::openFolder(const QString& path) const {
    const QString clean = withoutTrailingSlash(path);
    const auto n = node(clean);
    if (!n)
        return nullptr;
    // The real folder as the user named it may pass through a link, as a real run's would.
    const bool isFolder = n->added ? n->added->isFolder : inner().openFolder(n->real) != nullptr;
    return isFolder ? std::make_unique<OpenFolder>(clean) : nullptr;
}

// A real subfolder that the last listing of its folder handed over is one until the picture takes
// it or its folder (take() forgets it then); nothing changes under a simulation but what it does
// itself.
std::unique_ptr<OpenFolder> SimulatedFileSystem::openFolderIn(const OpenFolder& folder, const QString& name) const {
    if (!isPlainName(name))
        return nullptr;
    const QString path = joinPath(folder.path(), name);
    if (m_listedFolders && m_listedFolders->first == folder.path() && m_listedFolders->second.contains(name))
        return std::make_unique<OpenFolder>(path);
    return folderExists(path) ? std::make_unique<OpenFolder>(path) : nullptr;
}

bool SimulatedFileSystem::walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const {
    return walkFolder(folder.path(), request, visit);
}

std::optional<ItemState> SimulatedFileSystem::stateIn(const OpenFolder& folder, const QString& name) const {
    if (!isPlainName(name))
        return std::nullopt;
    const QString path = joinPath(folder.path(), name);
    if (isFileBeingVisited(path)) {
        m_askedWhileVisited.emplace(path, m_changes);
        return kindOnly(false);  // the walk has just read it
    }
    const auto n = node(path);
    if (!n)
        return std::nullopt;
    if (isFile(*n))
        return kindOnly(false);
    return isFolder(*n) ? std::optional(kindOnly(true)) : std::nullopt;
}

// A folder the picture opened is a folder; what happens to it later is the picture's own doing,
// which the calls that act on it see.
std::optional<ItemState> SimulatedFileSystem::stateOf(const OpenFolder&) const {
    return kindOnly(true);
}

bool SimulatedFileSystem::unchangedIn(const OpenFolder& folder, const QString& name, const ItemState& judged) const {
    if (isPlainName(name) && showsWalkedFile(joinPath(folder.path(), name), judged))
        return true;
    const std::optional<ItemState> now = stateIn(folder, name);
    return now && now->isFolder() == judged.isFolder();
}

// While the picture holds no change, a folder shows the real one of its path: its files are read
// by name through the real folder, held open, without walking the whole path for each.
std::unique_ptr<ReadableFile> SimulatedFileSystem::openForReadingIn(const OpenFolder& folder, QStringView name) const {
    if (!isPlainName(name))
        return nullptr;
    if (m_gone.isEmpty() && m_added.isEmpty()) {
        if (!m_realFolder || m_realFolder->first != folder.path())
            m_realFolder.emplace(folder.path(), inner().openFolder(folder.path()));
        if (m_realFolder->second)
            return inner().openForReadingIn(*m_realFolder->second, name);
    }
    return openForReading(joinPath(folder.path(), name));
}

namespace {

Acted outcome(bool done) {
    return done ? Acted::Done : Acted::Failed;
}

}  // namespace

Acted SimulatedFileSystem::deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    return outcome(isPlainName(name) && deleteFile(joinPath(folder.path(), name), judged));
}

Acted SimulatedFileSystem::removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState&) {
    return outcome(isPlainName(name) && removeEmptyFolder(joinPath(folder.path(), name)));
}

Acted SimulatedFileSystem::removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState&) {
    return outcome(isPlainName(name) && deleteFolder(joinPath(folder.path(), name)));
}

Acted SimulatedFileSystem::trashIn(const OpenFolder& folder, const QString& name, const ItemState&, const QString&,
                                   QString*) {
    return outcome(isPlainName(name) && deleteFolder(joinPath(folder.path(), name)));
}

Acted SimulatedFileSystem::moveIn(const OpenFolder& from, const QString& name, const ItemState&, const OpenFolder& to,
                                  const QString& newName) {
    if (!isPlainName(name) || !isPlainName(newName))
        return Acted::Failed;
    const QString source = joinPath(from.path(), name);
    const QString target = joinPath(to.path(), newName);
    return outcome(folderExists(source) ? moveFolder(source, target) : moveFile(source, target));
}

bool SimulatedFileSystem::createFolderIn(const OpenFolder& folder, const QString& name) {
    return isPlainName(name) && createFolder(joinPath(folder.path(), name));
}

bool SimulatedFileSystem::createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) {
    return isPlainName(name) && createFile(joinPath(folder.path(), name), content);
}

void SimulatedFileSystem::changedAt(const QString& path) {
    for (std::optional<std::pair<QString, std::optional<Node>>>& kept : m_keptParents) {
        if (!kept)
            continue;
        if (reaches(path, kept->first))
            kept.reset();
    }
}

bool SimulatedFileSystem::isFileBeingVisited(const QString& path) const {
    const Visit* v = m_visit;
    return v && !v->deleted && !v->entry->isFolder && m_changes == v->changesAtStart + v->ownDeletions &&
           path.size() == v->prefix.size() + v->entry->name.size() && path.startsWith(v->prefix) &&
           path.endsWith(v->entry->name);
}

// A state that tells an inode comes from a real walk of the entry's folder (the picture's own
// states tell only the kind), and nothing changes under a simulation but what it does itself: the
// entry is there while the picture has neither taken it, nor its folder, nor put another in its place.
bool SimulatedFileSystem::showsWalkedFile(const QString& path, const ItemState& judged) const {
    if (judged.inode == 0 || judged.isFolder())
        return false;
    const std::optional<Node> n = node(path);
    return n && !n->added;
}

void SimulatedFileSystem::take(const QString& path) {
    ++m_changes;
    if (m_listedFolders) {
        const QString& listed = m_listedFolders->first;
        const qsizetype slash = path.lastIndexOf(u'/');
        if (reaches(path, listed))
            m_listedFolders.reset();
        else if (slash > 0 && QStringView(path).left(slash) == listed)
            m_listedFolders->second.take(QStringView(path).mid(slash + 1));
    }
    if (m_lastWalked && m_lastWalked->whole) {
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash > 0 && QStringView(path).left(slash) == m_lastWalked->folder)
            ++m_lastWalked->takenSince;
    }
    changedAt(path);
    // What was added below a folder that goes, goes with it.
    if (!m_added.isEmpty()) {
        const QString prefix = childPrefix(path);
        for (auto it = m_added.lowerBound(prefix); it != m_added.end() && it.key().startsWith(prefix);)
            it = m_added.erase(it);
        m_added.remove(path);
    }
    markGone(path);
}

void SimulatedFileSystem::markGone(const QString& path) {
    // Grown four times over when full: each growth hashes every path again, and a run may take
    // hundreds of thousands.
    if (m_gone.size() >= m_gone.capacity())
        m_gone.reserve(4 * (m_gone.size() + 16));
    m_gone.insert(path);
    // Paths taken one after another mostly share their folder, which is marked already.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash >= 0 && m_lastMarked.size() == slash + 1 && QStringView(path).left(slash + 1) == m_lastMarked)
        return;
    if (slash >= 0)
        m_lastMarked = path.left(slash + 1);
    for (QString folder = parentOf(path);; folder = parentOf(folder)) {
        const QString prefix = childPrefix(folder);
        if (m_goneBelow.contains(prefix))
            return;  // and so are the folders above it
        m_goneBelow.insert(prefix);
        if (folder == u"/")
            return;
    }
}

void SimulatedFileSystem::add(const QString& path, Added entry) {
    ++m_changes;
    changedAt(path);
    m_gone.remove(path);
    m_added.insert(path, std::move(entry));
}

bool SimulatedFileSystem::canMake(const QString& to) const {
    return !exists(to) && folderExists(parentOf(to));
}

bool SimulatedFileSystem::deleteFile(const QString& path, const ItemState& judged) {
    const QString clean = withoutTrailingSlash(path);
    // A file of the folder being walked, deleted as the walk hands it over (the usual case), goes
    // without a look-up; nothing lies below a file, and nothing was added in its place.
    if (isFileBeingVisited(clean)) {
        take(clean);
        ++m_visit->ownDeletions;
        m_visit->deleted = true;
        return true;
    }
    // So does a file whose state was asked for while a walk handed it over, with nothing changed
    // since (EM's thumbnail cache), and a file judged by an earlier walk of its folder (the copies
    // WF chose after sorting).
    const bool askedWhileVisited =
        m_askedWhileVisited && m_askedWhileVisited->second == m_changes && m_askedWhileVisited->first == clean;
    if (!askedWhileVisited && !showsWalkedFile(clean, judged) && !fileExists(clean))
        return false;
    take(clean);
    return true;
}

bool SimulatedFileSystem::deleteFolder(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    // A folder judged by a walk just before (the usual case: an empty folder) needs no look-up.
    const bool justWalked = m_lastWalked && m_lastWalked->changes == m_changes && m_lastWalked->folder == clean;
    if (!justWalked && !exists(clean))
        return false;  // a link named like a folder goes as a link, like a folder
    take(clean);
    return true;
}

bool SimulatedFileSystem::removeEmptyFolder(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    // A folder whose whole walk just found nothing, or only entries the picture has taken since (the
    // usual case: EM's judging, and its thumbnail cache), needs no look-up.
    const LastWalk* walked = m_lastWalked ? &*m_lastWalked : nullptr;
    if (walked && walked->whole && walked->folder == clean && walked->takenSince == walked->handed &&
        m_changes == walked->changes + walked->takenSince) {
        take(clean);
        return true;
    }
    const auto files = listFiles(clean);
    const auto folders = listFolders(clean);
    if (!files || !folders || !files->isEmpty() || !folders->isEmpty())
        return false;
    take(clean);
    return true;
}

bool SimulatedFileSystem::createFolder(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    if (folderExists(clean))
        return true;
    if (!canMake(clean))
        return false;
    add(clean, {true, {}, {}, QDateTime::currentSecsSinceEpoch()});
    return true;
}

bool SimulatedFileSystem::createFile(const QString& path, const QByteArray& content) {
    const QString clean = withoutTrailingSlash(path);
    if (!canMake(clean))
        return false;
    add(clean, {false, {}, content, QDateTime::currentSecsSinceEpoch()});
    return true;
}

bool SimulatedFileSystem::moveFile(const QString& from, const QString& to) {
    const QString source = withoutTrailingSlash(from);
    const QString target = withoutTrailingSlash(to);
    const auto n = node(source);
    if (!n || !isFile(*n) || !canMake(target))
        return false;
    const Added moved = n->added ? *n->added : Added{false, n->real, {}, 0};
    take(source);
    add(target, moved);
    return true;
}

// A folder moves by rename only: never onto another volume, never into itself. What was taken
// away or added below it moves along.
bool SimulatedFileSystem::moveFolder(const QString& from, const QString& to) {
    const QString source = withoutTrailingSlash(from);
    const QString target = withoutTrailingSlash(to);
    const auto n = node(source);
    if (!n || !isFolder(*n) || !canMake(target) || target.startsWith(childPrefix(source)))
        return false;
    if (inner().volumeOf(n->real.isEmpty() ? source : n->real) != inner().volumeOf(target))
        return false;
    const QString fromPrefix = childPrefix(source);
    const QString toPrefix = childPrefix(target);
    QList<std::pair<QString, Added>> below;
    for (auto it = m_added.lowerBound(fromPrefix); it != m_added.cend() && it.key().startsWith(fromPrefix); ++it)
        below.append({toPrefix + it.key().mid(fromPrefix.size()), it.value()});
    QStringList goneBelow;
    if (m_goneBelow.contains(fromPrefix))
        for (const QString& path : std::as_const(m_gone))
            if (path.startsWith(fromPrefix))
                goneBelow.append(toPrefix + path.mid(fromPrefix.size()));
    const Added moved = n->added ? *n->added : Added{true, n->real, {}, 0};
    take(source);
    add(target, moved);
    for (const auto& [path, entry] : below) m_added.insert(path, entry);
    for (const QString& path : goneBelow) markGone(path);
    return true;
}

}  // namespace kolvex
