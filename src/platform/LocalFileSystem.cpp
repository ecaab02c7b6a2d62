#include "platform/LocalFileSystem.h"

#include "platform/CrossVolumeMove.h"
#include "platform/EntryState.h"
#include "platform/FileWriting.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Trash.h"
#include "platform/TreeRemoval.h"
#include "platform/UniqueFd.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <typeinfo>

namespace kolvex {
namespace {

// Names go to the system as the bytes they were read from (never through QFile::encodeName, which
// would turn a name that is not UTF-8 into another file's name).
QByteArray native(QStringView path) {
    return toNativeName(path);
}

bool lstatPath(const QString& path, struct stat& st) {
    return ::lstat(native(path).constData(), &st) == 0;
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Without O_NONBLOCK, opening a FIFO put where a file was listed would wait for a writer forever;
// a regular file reads the same either way. What was opened is told by the file's state().
constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Hands the entries of a folder open as `fd` but "." and ".." to `visit`. The folder is read in
// large pieces straight into one buffer. The kind of an entry comes from the folder read itself;
// the entry is asked for only where the file system does not tell (DT_UNKNOWN) or where its size,
// time and state are wanted.
void walkEntries(int fd, WalkRequest request, const WalkVisitor& visit) {
    alignas(dirent64) char buffer[32 * 1024];
    WalkEntry entry;  // one for all, so that its name keeps its room from entry to entry
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
        if (got <= 0)
            return;  // the end, or a folder that cannot be read on: what was read stands
        for (ssize_t at = 0; at < got;) {
            const auto* ent = reinterpret_cast<const dirent64*>(buffer + at);
            at += ent->d_reclen;
            const char* n = ent->d_name;
            if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
                continue;
            bool isFolder = ent->d_type == DT_DIR;
            const bool known = ent->d_type != DT_UNKNOWN;
            if (known && !(isFolder ? request.folders : request.files))
                continue;
            entry.size = 0;
            entry.modifiedSecs = 0;
            entry.state = {};
            if (!known || request.sizeAndTime) {
                struct stat st;
                if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;  // vanished since the folder was read
                isFolder = S_ISDIR(st.st_mode);
                if (!(isFolder ? request.folders : request.files))
                    continue;
                entry.size = st.st_size;
                entry.modifiedSecs = st.st_mtim.tv_sec;
                entry.state = stateFrom(st);
            }
            readNativeName(n, entry.name);
            entry.isFolder = isFolder;
            if (!visit(entry))
                return;
        }
    }
}

// The nearest ancestor that exists and that Qt can name (its text holds no escaped byte).
QString nearestExisting(const QString& path) {
    QFileInfo info(path);
    QString current = info.absoluteFilePath();
    struct stat st;
    while (::stat(native(current).constData(), &st) != 0 || readableName(current) != current) {
        const QString parent = QFileInfo(current).path();
        if (parent == current)
            break;
        current = parent;
    }
    return current;
}

// A file open as a descriptor, read with pread so that no read moves a shared position.
class DescriptorFile final : public ReadableFile {
public:
    explicit DescriptorFile(UniqueFd fd) : m_fd(std::move(fd)) {}

    // One read: a regular file gives fewer bytes than asked for only at its end.
    qint64 readAt(qint64 offset, char* buffer, qint64 length) override {
        for (;;) {
            const ssize_t got = ::pread(m_fd.get(), buffer, size_t(length), off_t(offset));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

    void willRead(qint64 offset, qint64 length) override {
        ::posix_fadvise(m_fd.get(), off_t(offset), off_t(length), POSIX_FADV_WILLNEED);
    }

    std::optional<ItemState> state() const override {
        struct stat st;
        if (::fstat(m_fd.get(), &st) != 0)
            return std::nullopt;
        return stateFrom(st);
    }

private:
    UniqueFd m_fd;
};

std::unique_ptr<ReadableFile> openedFile(int fd) {
    if (fd < 0)
        return nullptr;
    return std::make_unique<DescriptorFile>(UniqueFd(fd));
}

// A folder open as a descriptor; a name is then resolved in it alone.
class DescriptorFolder final : public OpenFolder {
public:
    DescriptorFolder(QString path, UniqueFd fd) : OpenFolder(std::move(path)), m_fd(std::move(fd)) {}
    int fd() const { return m_fd.get(); }

    // Hands `read` a descriptor of the folder at the start of its entries: this one, which spares
    // opening the folder again (a run looks into thousands of folders, each once), unless another
    // walk reads it now (a visitor's own walk, another thread's), whose reading position is then
    // left alone: the walk gets a descriptor of its own. False when the folder cannot be read.
    template <typename Read>
    bool readFromStart(Read&& read) const {
        if (m_reading.exchange(true, std::memory_order_acquire)) {
            const UniqueFd own(::openat(m_fd.get(), ".", kFolderFlags));
            if (!own.valid())
                return false;
            read(own.get());
            return true;
        }
        const auto release = qScopeGuard([this] { m_reading.store(false, std::memory_order_release); });
        if (!std::exchange(m_atStart, false) && ::lseek(m_fd.get(), 0, SEEK_SET) != 0)
            return false;
        read(m_fd.get());
        return true;
    }

private:
    UniqueFd m_fd;
    mutable std::atomic<bool> m_reading{false};
    mutable bool m_atStart = true;  // nothing read through m_fd yet; guarded by m_reading
};

std::unique_ptr<OpenFolder> openedFolder(const QString& path, int fd) {
    if (fd < 0)
        return nullptr;
    return std::make_unique<DescriptorFolder>(path, UniqueFd(fd));
}

// The descriptor of a folder this service opened; -1 for any other (which then acts on nothing).
// An exact type check, cheaper than a cast that searches the hierarchy (it comes for every file
// opened or deleted): the class is final.
int fdOf(const OpenFolder& folder) {
    return typeid(folder) == typeid(DescriptorFolder) ? static_cast<const DescriptorFolder&>(folder).fd() : -1;
}

// A plain name's bytes; empty for any other text, which names no entry of the folder.
NativeName plainName(QStringView name) {
    return NativeName(isPlainName(name) ? name : QStringView());
}

}  // namespace

bool LocalFileSystem::folderExists(const QString& path) const {
    struct stat st;
    return lstatPath(withoutTrailingSlash(path), st) && S_ISDIR(st.st_mode);
}

bool LocalFileSystem::fileExists(const QString& path) const {
    struct stat st;
    return lstatPath(withoutTrailingSlash(path), st) && !S_ISDIR(st.st_mode);
}

bool LocalFileSystem::walkFolder(const QString& folder, WalkRequest request, const WalkVisitor& visit) const {
    const UniqueFd fd(::open(native(folder).constData(), kFolderFlags));
    if (!fd.valid())
        return false;
    walkEntries(fd.get(), request, visit);
    return true;
}

std::unique_ptr<ReadableFile> LocalFileSystem::openForReading(const QString& path) const {
    return openedFile(::open(native(path).constData(), kReadFlags));
}

std::unique_ptr<OpenFolder> LocalFileSystem::openFolder(const QString& path) const {
    const QByteArray name = native(path);
    if (name.isEmpty())
        return nullptr;
    return openedFolder(path, ::open(name.constData(), kFolderFlags));
}

std::unique_ptr<OpenFolder> LocalFileSystem::openFolderIn(const OpenFolder& folder, const QString& name) const {
    const NativeName entry = plainName(name);
    if (entry.isEmpty() || fdOf(folder) < 0)
        return nullptr;
    return openedFolder(joinPath(folder.path(), name),
                        ::openat(fdOf(folder), entry.constData(), kFolderFlags | O_NOFOLLOW));
}

bool LocalFileSystem::walk(const OpenFolder& folder, WalkRequest request, const WalkVisitor& visit) const {
    if (fdOf(folder) < 0)
        return false;
    return static_cast<const DescriptorFolder&>(folder).readFromStart([&](int fd) { walkEntries(fd, request, visit); });
}

std::optional<ItemState> LocalFileSystem::stateIn(const OpenFolder& folder, const QString& name) const {
    const NativeName entry = plainName(name);
    if (entry.isEmpty() || fdOf(folder) < 0)
        return std::nullopt;
    return entryState(fdOf(folder), entry.constData());
}

std::optional<ItemState> LocalFileSystem::stateOf(const OpenFolder& folder) const {
    struct stat st;
    if (fdOf(folder) < 0 || ::fstat(fdOf(folder), &st) != 0)
        return std::nullopt;
    return stateFrom(st);
}

std::unique_ptr<ReadableFile> LocalFileSystem::openForReadingIn(const OpenFolder& folder, QStringView name) const {
    const NativeName entry = plainName(name);
    if (entry.isEmpty() || fdOf(folder) < 0)
        return nullptr;
    return openedFile(::openat(fdOf(folder), entry.constData(), kReadFlags));
}

// The check and the removal are two calls: what the name holds in between is what goes. unlinkat
// without AT_REMOVEDIR never removes a folder.
Acted LocalFileSystem::deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    const NativeName entry = plainName(name);
    const int fd = fdOf(folder);
    if (entry.isEmpty() || fd < 0 || judged.isFolder())
        return Acted::Failed;
    if (const Acted check = checkEntry(fd, entry.constData(), judged); check != Acted::Done)
        return check;
    return ::unlinkat(fd, entry.constData(), 0) == 0 ? Acted::Done : Acted::Failed;
}

Acted LocalFileSystem::removeEmptyFolderIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    const NativeName entry = plainName(name);
    const int fd = fdOf(folder);
    if (entry.isEmpty() || fd < 0 || !judged.isFolder())
        return Acted::Failed;
    if (const Acted check = checkEntry(fd, entry.constData(), judged); check != Acted::Done)
        return check;
    if (::unlinkat(fd, entry.constData(), AT_REMOVEDIR) == 0)
        return Acted::Done;
    return errno == ENOTEMPTY || errno == EEXIST ? Acted::Changed : Acted::Failed;
}

Acted LocalFileSystem::removeTreeIn(const OpenFolder& folder, const QString& name, const ItemState& judged) {
    const NativeName entry = plainName(name);
    const int fd = fdOf(folder);
    if (entry.isEmpty() || fd < 0)
        return Acted::Failed;
    if (const Acted check = checkEntry(fd, entry.constData(), judged); check != Acted::Done)
        return check;
    if (!judged.isFolder())
        return ::unlinkat(fd, entry.constData(), 0) == 0 ? Acted::Done : Acted::Failed;  // a link goes as a link
    return removeTree(fd, entry.constData(), m_stopCheck) ? Acted::Done : Acted::Failed;
}

Acted LocalFileSystem::trashIn(const OpenFolder& folder, const QString& name, const ItemState& judged,
                               const QString& shownPath, QString* placedAt) {
    const NativeName entry = plainName(name);
    if (entry.isEmpty() || fdOf(folder) < 0)
        return Acted::Failed;
    QByteArray placed;
    const Acted acted = moveToUserTrash(fdOf(folder), entry.bytes(), judged, native(shownPath), &placed);
    if (acted == Acted::Done && placedAt)
        *placedAt = fromNativeName(placed);
    return acted;
}

Acted LocalFileSystem::moveIn(const OpenFolder& from, const QString& name, const ItemState& judged,
                              const OpenFolder& to, const QString& newName) {
    const NativeName source = plainName(name);
    const NativeName target = plainName(newName);
    const int fromFd = fdOf(from);
    const int toFd = fdOf(to);
    if (source.isEmpty() || target.isEmpty() || fromFd < 0 || toFd < 0)
        return Acted::Failed;
    if (const Acted check = checkEntry(fromFd, source.constData(), judged); check != Acted::Done)
        return check;
    if (::renameat2(fromFd, source.constData(), toFd, target.constData(), RENAME_NOREPLACE) == 0)
        return Acted::Done;
    if (errno != EXDEV || judged.isFolder())
        return Acted::Failed;  // a folder moves by rename only
    return moveByCopy(fromFd, source.bytes(), judged, toFd, target.bytes(), m_stopCheck);
}

int LocalFileSystem::deletionsAtOnce(const OpenFolder& folder) const {
    struct statfs volume;
    if (fdOf(folder) < 0 || ::fstatfs(fdOf(folder), &volume) != 0)
        return 1;
    if (volume.f_type == TMPFS_MAGIC || volume.f_type == RAMFS_MAGIC)
        return 1;
    return 8;
}

bool LocalFileSystem::createFolderIn(const OpenFolder& folder, const QString& name) {
    const NativeName entry = plainName(name);
    const int fd = fdOf(folder);
    if (entry.isEmpty() || fd < 0)
        return false;
    if (::mkdirat(fd, entry.constData(), 0777) == 0)
        return true;
    const std::optional<ItemState> there = errno == EEXIST ? entryState(fd, entry.constData()) : std::nullopt;
    return there && there->isFolder();
}

bool LocalFileSystem::createFileIn(const OpenFolder& folder, const QString& name, const QByteArray& content) {
    const NativeName entry = plainName(name);
    const int folderFd = fdOf(folder);
    if (entry.isEmpty() || folderFd < 0)
        return false;
    UniqueFd fd(::openat(folderFd, entry.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    const bool written = writeAll(fd.get(), content);
    const bool ok = fd.close() && written;
    if (!ok)
        ::unlinkat(folderFd, entry.constData(), 0);  // no half-written file stays behind
    return ok;
}

std::optional<qint64> LocalFileSystem::freeSpace(const QString& path) const {
    const QStorageInfo info(nearestExisting(path));
    if (!info.isValid())
        return std::nullopt;
    const qint64 available = info.bytesAvailable();
    if (available < 0)
        return std::nullopt;
    return available;
}

QString LocalFileSystem::volumeOf(const QString& path) const {
    const QStorageInfo info(nearestExisting(path));
    return info.isValid() ? info.rootPath() : QString();
}

}  // namespace kolvex
