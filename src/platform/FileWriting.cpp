/*
 * Writes files so that a failure leaves the old content in place. writeFileAtomically follows a
 * chain of links to the real file, creates a randomly named temporary beside it with O_EXCL, and
 * writes every piece through writeAll. It then syncs and closes the temporary, renames it over the
 * target, and syncs the folder last so the rename itself reaches the disk. createFileWith and
 * appendToFile use the same writeAll and fsync on the path itself, removing or cutting back what
 * they wrote when a step fails. fileOfTemporaryName reverses temporaryName exactly.
 */
#include "platform/FileWriting.h"

#include "platform/UniqueFd.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <limits>

namespace kolvex {
namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

bool syncFolder(const QString& folder) {
    const UniqueFd fd(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    // EINVAL counts as success because some file systems refuse fsync on a folder.
    return ::fsync(fd.get()) == 0 || errno == EINVAL;  // a file system that cannot sync folders
}

// The file a save through a link replaces: the end of the chain of links.
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    // At most 40 links are followed. When the 41st entry is still a link, the chain is taken as a
    // loop and the path given is returned unchanged.
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            return path;  // a loop: the write then fails at the link itself
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

QString temporaryName(const QString& fileName, quint32 number) {
    // Example: file "notes.txt" with number 35 gives ".notes.txt.z", since QString::number writes
    // base-36 digits above 9 as lowercase letters.
    return u'.' + fileName + u'.' + QString::number(number, 36);
}

// A new file beside `path`, with a name no one else uses, made with the usual mode (or that of
// the file it replaces).
struct TemporaryFile {
    QString path;
    int fd = -1;
};

TemporaryFile createTemporaryBeside(const QString& path) {
    const QFileInfo target(path);
    struct stat old = {};
    // When the target exists, its permission bits (st_mode & 07777) are copied onto the temporary,
    // so the replacement keeps them. Otherwise 0666 less the umask applies.
    const bool replaces = ::stat(native(path).constData(), &old) == 0;
    // Up to 100 random names are tried, and only EEXIST moves on to a new name. Any other open
    // failure returns at once with fd -1, and running out of attempts returns an empty path with
    // fd -1.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            target.path() + u'/' + temporaryName(target.fileName(), QRandomGenerator::global()->generate());
        const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0 && replaces)
            ::fchmod(fd, old.st_mode & 07777);
        return {name, fd};
    }
    return {};
}

}  // namespace

bool writeAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Each write is capped at 2^30 bytes and the loop advances by what was actually written. A
        // zero return counts as failure, so the loop cannot spin forever.
        const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return writeFileAtomically(path, QList<QByteArray>{bytes});
}

bool writeFileAtomically(const QString& path, const QList<QByteArray>& pieces) {
    // The link is resolved first so the temporary lands in the target's own folder. The rename
    // then stays within one file system and replaces the file the link points at rather than the
    // link.
    const QString target = finalTarget(path);
    const TemporaryFile temporary = createTemporaryBeside(target);
    UniqueFd fd(temporary.fd);
    if (!fd.valid())
        return false;
    const QByteArray temporaryName = native(temporary.path);
    const bool written = std::all_of(pieces.cbegin(), pieces.cend(),
                                     [&fd](const QByteArray& piece) { return writeAll(fd.get(), piece); });
    // Data must be synced before the rename, or a crash could leave the name pointing at partial
    // content. Close is checked because it can report a delayed write error. On any failure the
    // temporary is unlinked.
    if (!written || ::fsync(fd.get()) != 0 || !fd.close() ||
        ::rename(temporaryName.constData(), native(target).constData()) != 0) {
        ::unlink(temporaryName.constData());
        return false;
    }
    // A false here means the new content is already in place under the name but the folder could
    // not be synced.
    return syncFolder(QFileInfo(target).path());
}

QString fileOfTemporaryName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot is required, plus a last dot after at least one name character. ".a.z" has its
    // last dot at 2 and passes, while ".z" (dot 0) and "..z" (dot 1) are rejected.
    if (!name.startsWith(u'.') || dot <= 1)
        return {};
    bool parsed = false;
    const qulonglong number = name.mid(dot + 1).toULongLong(&parsed, 36);
    // The number must parse in base 36 and fit in 32 bits, the range QRandomGenerator::generate
    // returns.
    if (!parsed || number > std::numeric_limits<quint32>::max())
        return {};
    const QString fileName = name.mid(1, dot - 1);
    // Only the very text temporaryName makes: no capitals, leading zeros, blanks or sign.
    return temporaryName(fileName, quint32(number)) == name ? fileName : QString();
}

bool appendToFile(const QString& path, const QByteArray& bytes) {
    UniqueFd fd(::open(native(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    struct stat before = {};
    if (::fstat(fd.get(), &before) != 0)
        return false;
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        // Truncating to the size seen right after opening undoes a partial append. The result is
        // ignored because the call fails anyway.
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), before.st_size);
        return false;
    }
    return fd.close();
}

bool createFileWith(const QString& path, const QByteArray& bytes) {
    const QByteArray name = native(path);
    // O_EXCL with O_CREAT makes the open fail when anything exists at the path, a dangling link
    // included.
    UniqueFd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid())
        return false;
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        ::unlink(name.constData());
        return false;
    }
    // Syncing the folder makes the new entry itself durable.
    return syncFolder(QFileInfo(path).path());
}

}  // namespace kolvex
