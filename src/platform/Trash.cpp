#include "platform/Trash.h"

#include "platform/EntryState.h"
#include "platform/FileWriting.h"
#include "platform/UniqueFd.h"

#include <QDateTime>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kolvex {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens the folder `name` of parentFd, making it (with `mode`) when it is missing; never through a
// link.
int openOrMake(int parentFd, const char* name, mode_t mode) {
    if (::mkdirat(parentFd, name, mode) != 0 && errno != EEXIST)
        return -1;
    return ::openat(parentFd, name, kFolderFlags | O_NOFOLLOW);
}

// The home trash's folder: $XDG_DATA_HOME when it is absolute, else ~/.local/share, made level by
// level when missing. The user's own places may pass through links.
int openHomeData() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    QByteArray path = xdg.startsWith('/') ? xdg : qgetenv("HOME") + "/.local/share";
    if (!path.startsWith('/'))
        return -1;
    UniqueFd current(::open("/", kFolderFlags));
    for (const QByteArray& level : path.split('/')) {
        if (level.isEmpty() || !current.valid())
            continue;
        if (::mkdirat(current.get(), level.constData(), 0700) != 0 && errno != EEXIST)
            return -1;
        current.reset(::openat(current.get(), level.constData(), kFolderFlags));
    }
    return current.valid() ? ::dup(current.get()) : -1;
}

// The top folder of the volume that holds the folder open as fd: the last folder up through ".."
// that still lies on the same device.
int openVolumeTop(int fd, dev_t device) {
    UniqueFd current(::dup(fd));
    for (int level = 0; level < 4096 && current.valid(); ++level) {
        UniqueFd parent(::openat(current.get(), "..", kFolderFlags));
        struct stat here, above;
        if (!parent.valid() || ::fstat(current.get(), &here) != 0 || ::fstat(parent.get(), &above) != 0)
            return -1;
        if (above.st_dev != device || (above.st_ino == here.st_ino && above.st_dev == here.st_dev))
            return ::dup(current.get());
        current.reset(::dup(parent.get()));
    }
    return -1;
}

// A volume's own trash: $topdir/.Trash/$uid when the administrator made .Trash (a real folder with
// the sticky bit), else $topdir/.Trash-$uid, which must be the user's own real folder.
int openVolumeTrash(int topFd) {
    const QByteArray uid = QByteArray::number(::getuid());
    struct stat st;
    if (::fstatat(topFd, ".Trash", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const UniqueFd shared(::openat(topFd, ".Trash", kFolderFlags | O_NOFOLLOW));
        if (shared.valid()) {
            const int own = openOrMake(shared.get(), uid.constData(), 0700);
            if (own >= 0)
                return own;
        }
    }
    const QByteArray name = ".Trash-" + uid;
    UniqueFd own(openOrMake(topFd, name.constData(), 0700));
    if (!own.valid() || ::fstat(own.get(), &st) != 0 || st.st_uid != ::getuid())
        return -1;
    return ::dup(own.get());
}

// The trash folder (holding files/ and info/) for an item on `device`.
int openTrashFor(int folderFd, dev_t device) {
    UniqueFd data(openHomeData());
    struct stat st;
    if (data.valid() && ::fstat(data.get(), &st) == 0 && st.st_dev == device)
        return openOrMake(data.get(), "Trash", 0700);
    const UniqueFd top(openVolumeTop(folderFd, device));
    return top.valid() ? openVolumeTrash(top.get()) : -1;
}

// Every byte but the unreserved ones and "/" percent-encoded, as file managers read Path=.
QByteArray escapedPath(const QByteArray& path) {
    return path.toPercentEncoding("/");
}

QByteArray infoText(const QByteArray& shownPath) {
    return "[Trash Info]\nPath=" + escapedPath(shownPath) +
           "\nDeletionDate=" + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toUtf8() +
           '\n';
}

// The N-th candidate name in the trash: the name itself, then "name.2", "name.3", ..., shortened so
// that its info entry's name still fits.
QByteArray trashName(const QByteArray& name, int n) {
    const QByteArray suffix = n == 1 ? QByteArray() : '.' + QByteArray::number(n);
    const qsizetype room = NAME_MAX - qsizetype(sizeof ".trashinfo" - 1) - suffix.size();
    return name.left(room) + suffix;
}

// The path of a folder held open, as the system names it now.
QByteArray pathOfFolder(int fd) {
    char buffer[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), buffer, PATH_MAX);
    return length > 0 && buffer[0] == '/' ? QByteArray(buffer, length) : QByteArray();
}

}  // namespace

Acted moveToUserTrash(int folderFd, const QByteArray& name, const ItemState& judged, const QByteArray& shownPath,
                      QByteArray* placedAt) {
    if (name.isEmpty() || name.contains('/'))
        return Acted::Failed;
    if (const Acted check = checkEntry(folderFd, name.constData(), judged); check != Acted::Done)
        return check;
    const UniqueFd trash(openTrashFor(folderFd, dev_t(judged.device)));
    if (!trash.valid())
        return Acted::Failed;
    const UniqueFd files(openOrMake(trash.get(), "files", 0700));
    const UniqueFd info(openOrMake(trash.get(), "info", 0700));
    if (!files.valid() || !info.valid())
        return Acted::Failed;
    const QByteArray text = infoText(shownPath);
    for (int n = 1; n < 10000; ++n) {
        const QByteArray candidate = trashName(name, n);
        const QByteArray infoName = candidate + ".trashinfo";
        UniqueFd entry(::openat(info.get(), infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR));
        if (!entry.valid()) {
            if (errno == EEXIST)
                continue;
            return Acted::Failed;
        }
        const bool written = writeAll(entry.get(), text);
        if (!entry.close() || !written) {
            ::unlinkat(info.get(), infoName.constData(), 0);
            return Acted::Failed;
        }
        // The last look before the item goes: the rename then moves whatever the name holds at
        // that instant, within this one folder.
        if (const Acted check = checkEntry(folderFd, name.constData(), judged); check != Acted::Done) {
            ::unlinkat(info.get(), infoName.constData(), 0);
            return check;
        }
        if (::renameat2(folderFd, name.constData(), files.get(), candidate.constData(), RENAME_NOREPLACE) == 0) {
            if (placedAt)
                *placedAt = pathOfFolder(files.get()) + '/' + candidate;
            return Acted::Done;
        }
        const int error = errno;
        ::unlinkat(info.get(), infoName.constData(), 0);
        if (error != EEXIST)
            return Acted::Failed;
    }
    return Acted::Failed;
}

}  // namespace kolvex
