#include "platform/LocalFileSystem.h"

#include "platform/CrossVolumeMove.h"
#include "platform/FileWriting.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Trash.h"
#include "platform/TreeRemoval.h"
#include "platform/UniqueFd.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <cerrno>

namespace kolvex {
namespace {

// Names go to the system as the bytes they were read from (never through QFile::encodeName, which
// would turn a name that is not UTF-8 into another file's name).
QByteArray native(const QString& path) {
    return toNativeName(path);
}

bool lstatPath(const QString& path, struct stat& st) {
    return ::lstat(native(path).constData(), &st) == 0;
}

// Hands the entries of a folder open as `fd` but "." and ".." to `visit`. The folder is read in
// large pieces straight into one buffer. The kind of an entry comes from the folder read itself;
// the entry is asked for only where the file system does not tell (DT_UNKNOWN) or where its size
// and time are wanted.
void walkEntries(int fd, WalkRequest request, const WalkVisitor& visit) {
    alignas(dirent64) char buffer[32 * 1024];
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
            WalkEntry entry;
            if (!known || request.sizeAndTime) {
                struct stat st;
                if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;  // vanished since the folder was read
                isFolder = S_ISDIR(st.st_mode);
                if (!(isFolder ? request.folders : request.files))
                    continue;
                entry.size = st.st_size;
                entry.modifiedSecs = st.st_mtim.tv_sec;
            }
            entry.name = fromNativeName(n);
            entry.isFolder = isFolder;
            if (!visit(entry))
                return;
        }
    }
}

bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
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
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    walkEntries(fd, request, visit);
    ::close(fd);
    return true;
}

namespace {

// A file open as a descriptor, read with pread so that no read moves a shared position.
class DescriptorFile final : public ReadableFile {
public:
    explicit DescriptorFile(int fd) : m_fd(fd) {}
    ~DescriptorFile() override { ::close(m_fd); }
    DescriptorFile(const DescriptorFile&) = delete;
    DescriptorFile& operator=(const DescriptorFile&) = delete;

    // One read: a regular file gives fewer bytes than asked for only at its end.
    qint64 readAt(qint64 offset, char* buffer, qint64 length) override {
        for (;;) {
            const ssize_t got = ::pread(m_fd, buffer, size_t(length), off_t(offset));
            if (got >= 0 || errno != EINTR)
                return got;
        }
    }

    void willRead(qint64 offset, qint64 length) override {
        ::posix_fadvise(m_fd, off_t(offset), off_t(length), POSIX_FADV_WILLNEED);
    }

private:
    int m_fd;
};

std::unique_ptr<ReadableFile> openedFile(int fd) {
    if (fd < 0)
        return nullptr;
    return std::make_unique<DescriptorFile>(fd);
}

constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

std::unique_ptr<ReadableFile> LocalFileSystem::openForReading(const QString& path) const {
    return openedFile(::open(native(path).constData(), kReadFlags));
}

bool LocalFileSystem::deleteFile(const QString& path) {
    // unlink never removes a folder (EISDIR), so no look before it: bulk deletions stay at one
    // system call per file.
    return ::unlink(native(path).constData()) == 0;
}

namespace {

// A folder open as a descriptor; a name is then resolved in it alone.
class DescriptorFolder final : public OpenFolder {
public:
    DescriptorFolder(QString path, int fd) : OpenFolder(std::move(path)), m_fd(fd) {}
    ~DescriptorFolder() override { ::close(m_fd); }
    DescriptorFolder(const DescriptorFolder&) = delete;
    DescriptorFolder& operator=(const DescriptorFolder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::unique_ptr<OpenFolder> LocalFileSystem::openFolder(const QString& folder) const {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FileSystem::openFolder(folder);
    return std::make_unique<DescriptorFolder>(folder, fd);
}

std::unique_ptr<ReadableFile> LocalFileSystem::openForReadingIn(const OpenFolder& folder, const QString& name) const {
    const auto* open = dynamic_cast<const DescriptorFolder*>(&folder);
    if (!open)
        return FileSystem::openForReadingIn(folder, name);
    return isPlainName(name) ? openedFile(::openat(open->fd(), native(name).constData(), kReadFlags)) : nullptr;
}

bool LocalFileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    const auto* open = dynamic_cast<const DescriptorFolder*>(&folder);
    if (!open)
        return FileSystem::deleteFileIn(folder, name);
    // unlinkat without AT_REMOVEDIR refuses folders, and a name holding "/" is refused first.
    return isPlainName(name) && ::unlinkat(open->fd(), native(name).constData(), 0) == 0;
}

int LocalFileSystem::deletionsAtOnce(const OpenFolder& folder) const {
    const auto* open = dynamic_cast<const DescriptorFolder*>(&folder);
    if (!open)
        return 1;  // deleteFileIn goes by path, one at a time
    struct statfs volume;
    if (::fstatfs(open->fd(), &volume) == 0 && (volume.f_type == TMPFS_MAGIC || volume.f_type == RAMFS_MAGIC))
        return 1;
    return 8;
}

bool LocalFileSystem::deleteFolder(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    struct stat st;
    if (!lstatPath(clean, st))
        return false;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native(clean).constData()) == 0;  // a link goes as a link
    const QFileInfo info(clean);
    const int parentFd = ::open(native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    const bool ok = removeTree(parentFd, native(info.fileName()).constData(), m_stopCheck);
    ::close(parentFd);
    return ok;
}

bool LocalFileSystem::removeEmptyFolder(const QString& path) {
    return ::rmdir(native(withoutTrailingSlash(path)).constData()) == 0;
}

bool LocalFileSystem::moveToTrash(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    if (!exists(clean))
        return false;
    return moveToUserTrash(native(clean));
}

bool LocalFileSystem::createFolder(const QString& path) {
    const QString clean = withoutTrailingSlash(path);
    if (clean.isEmpty())
        return false;
    if (::mkdir(native(clean).constData(), 0777) == 0)
        return true;
    return errno == EEXIST && folderExists(clean);
}

bool LocalFileSystem::createFile(const QString& path, const QByteArray& content) {
    const QByteArray name = native(path);
    UniqueFd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    const bool written = writeAll(fd.get(), content);
    const bool ok = fd.close() && written;
    if (!ok)
        ::unlink(name.constData());  // no half-written file stays behind
    return ok;
}

bool LocalFileSystem::moveFile(const QString& from, const QString& to) {
    const QByteArray source = native(from);
    const QByteArray target = native(to);
    struct stat st;
    if (::lstat(source.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    if (renameNoReplace(source, target))
        return true;
    return errno == EXDEV && moveByCopy(source, target, m_stopCheck);
}

bool LocalFileSystem::moveFolder(const QString& from, const QString& to) {
    const QString source = withoutTrailingSlash(from);
    if (!folderExists(source))
        return false;
    return renameNoReplace(native(source), native(withoutTrailingSlash(to)));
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
