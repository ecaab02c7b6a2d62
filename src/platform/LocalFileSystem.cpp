#include "platform/LocalFileSystem.h"

#include "platform/CrossVolumeMove.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Trash.h"
#include "platform/TreeRemoval.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvex {
namespace {

// Names go to the system as the bytes they were read from (never through QFile::encodeName, which
// would turn a name that is not UTF-8 into another file's name).
QByteArray native(const QString& path) { return toNativeName(path); }

bool lstatPath(const QString& path, struct stat& st) { return ::lstat(native(path).constData(), &st) == 0; }

// Calls visit(name, stat) for each entry of an open folder but "." and "..", links not followed.
// An entry that vanishes while the folder is read is passed over.
template <typename Visit>
void forEachEntry(DIR* dir, Visit visit) {
    const int fd = ::dirfd(dir);
    while (const dirent* ent = ::readdir(dir)) {
        const char* n = ent->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        struct stat st;
        if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0)
            visit(n, st);
    }
}

// Lists one folder, keeping the entries for which `wanted` holds.
template <typename Wanted>
std::optional<QList<DirEntry>> listFolder(const QString& folder, Wanted wanted) {
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir)
        return std::nullopt;
    QList<DirEntry> entries;
    forEachEntry(dir, [&](const char* n, const struct stat& st) {
        if (!wanted(st))
            return;
        DirEntry entry;
        entry.name = fromNativeName(n);
        entry.path = joinPath(folder, entry.name);
        entry.size = st.st_size;
        entry.modifiedSecs = st.st_mtim.tv_sec;
        entries.append(std::move(entry));
    });
    ::closedir(dir);
    return entries;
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

std::optional<QList<DirEntry>> LocalFileSystem::listFiles(const QString& folder) const {
    return listFolder(folder, [](const struct stat& st) { return !S_ISDIR(st.st_mode); });
}

std::optional<QList<DirEntry>> LocalFileSystem::listFolders(const QString& folder) const {
    return listFolder(folder, [](const struct stat& st) { return S_ISDIR(st.st_mode); });
}

std::unique_ptr<QIODevice> LocalFileSystem::openForReading(const QString& path) const {
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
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

bool LocalFileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    const auto* open = dynamic_cast<const DescriptorFolder*>(&folder);
    if (!open)
        return FileSystem::deleteFileIn(folder, name);
    // unlinkat without AT_REMOVEDIR refuses folders, and a name holding "/" is refused first.
    return isPlainName(name) && ::unlinkat(open->fd(), native(name).constData(), 0) == 0;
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
