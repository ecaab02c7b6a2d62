#include "platform/TreeRemoval.h"

#include "platform/UniqueFd.h"

#include <QByteArray>
#include <QList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kolvex {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// One folder on the way down: what is left to do in it.
struct Level {
    Level() = default;
    explicit Level(QByteArray nameAbove) : name(std::move(nameAbove)) {}

    QByteArray name;  // within the folder above
    dev_t device = 0;
    ino_t inode = 0;
    QList<QByteArray> subfolders;  // still to be removed
    bool madeWritable = false;
};

bool makeWritable(int parentFd, const char* name) {
    struct stat st;
    if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return ::fchmodat(parentFd, name, st.st_mode | S_IRWXU, 0) == 0;
}

int openFolder(int parentFd, const char* name) {
    const int fd = ::openat(parentFd, name, kFolderFlags);
    if (fd < 0 && errno == EACCES && makeWritable(parentFd, name))
        return ::openat(parentFd, name, kFolderFlags);
    return fd;
}

// Calls remove() once; when the folder's permissions refused it, makes the folder writable (once
// per folder) and calls it once more.
template <typename Remove>
bool removeInFolder(int fd, Level& level, Remove remove) {
    if (remove())
        return true;
    if (errno != EACCES || level.madeWritable)
        return false;
    level.madeWritable = true;
    struct stat st;
    return ::fstat(fd, &st) == 0 && ::fchmod(fd, (st.st_mode & 07777) | S_IRWXU) == 0 && remove();
}

// Reads the whole folder first (removing entries while a folder is read may hide others from the
// reading), then removes everything in it that is not a folder and keeps the subfolders for later.
bool takeLevel(int fd, Level& level, const StopCheck& stop) {
    struct stat st;
    if (::fstat(fd, &st) == 0) {
        level.device = st.st_dev;
        level.inode = st.st_ino;
    }
    const int readFd = ::dup(fd);
    DIR* dir = readFd < 0 ? nullptr : ::fdopendir(readFd);
    if (!dir) {
        if (readFd >= 0)
            ::close(readFd);
        return true;  // nothing can be listed: the folder's own removal will fail
    }
    QList<QByteArray> others;
    while (const dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN)
            isFolder = ::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        (isFolder ? level.subfolders : others).append(QByteArray(n));
    }
    ::closedir(dir);
    for (const QByteArray& name : std::as_const(others)) {
        if (stopNow(stop))
            return false;
        removeInFolder(fd, level, [&] { return ::unlinkat(fd, name.constData(), 0) == 0; });
    }
    return true;
}

bool sameFolder(int fd, const Level& level) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev == level.device && st.st_ino == level.inode;
}

}  // namespace

// Walks down with one descriptor open, and back up through "..", which must lead to the very
// folder the walk came from: a folder moved away meanwhile ends the removal instead of having
// names of one folder removed in another.
bool removeTree(int parentFd, const char* name, const StopCheck& stop) {
    UniqueFd current(openFolder(parentFd, name));
    if (!current.valid())
        return false;
    struct stat top, parent;
    if (::fstat(current.get(), &top) != 0 || ::fstat(parentFd, &parent) != 0 || parent.st_dev != top.st_dev)
        return false;  // a file system mounted on the folder itself
    const dev_t device = top.st_dev;
    QList<Level> levels{Level{QByteArray(name)}};
    if (!takeLevel(current.get(), levels.last(), stop))
        return false;
    while (levels.size() > 1 || !levels.last().subfolders.isEmpty()) {
        if (stopNow(stop))
            return false;
        Level& level = levels.last();
        if (!level.subfolders.isEmpty()) {
            const QByteArray child = level.subfolders.takeLast();
            UniqueFd childFd(openFolder(current.get(), child.constData()));
            struct stat st;
            // A folder that cannot be opened, or another file system mounted there, stays, and so
            // does every folder above it.
            if (!childFd.valid() || ::fstat(childFd.get(), &st) != 0 || st.st_dev != device)
                continue;
            current.reset(::dup(childFd.get()));
            if (!current.valid())
                return false;
            levels.append(Level{child});
            if (!takeLevel(current.get(), levels.last(), stop))
                return false;
            continue;
        }
        // Everything below this folder has been tried: back up, and remove it from there.
        const Level done = levels.takeLast();
        current.reset(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!current.valid() || !sameFolder(current.get(), levels.last()))
            return false;
        const int fd = current.get();
        removeInFolder(fd, levels.last(), [&] { return ::unlinkat(fd, done.name.constData(), AT_REMOVEDIR) == 0; });
    }
    current.reset();
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) == 0)
        return true;
    return errno == EACCES && makeWritable(parentFd, name) && ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0;
}

}  // namespace kolvex
