#include "platform/CrossVolumeMove.h"

#include "platform/FileWriting.h"
#include "platform/UniqueFd.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

#include <vector>

namespace kolvex {
namespace {

constexpr size_t kBlockSize = 1 << 20;
constexpr QByteArrayView kTemporaryMark = ".kolvex-part-";
constexpr int kRandomLetters = 6;

// "." + name + ".kolvex-part-" + random letters, the name shortened so that the whole stays a
// valid name.
QByteArray temporaryName(const QByteArray& name) {
    const qsizetype room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLetters;
    QByteArray temporary = '.' + name.left(room) + kTemporaryMark.toByteArray();
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < kRandomLetters; ++i)
        temporary.append(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return temporary;
}

// Creates a new temporary file in the folder, readable by the owner alone while it fills.
int createTemporary(int folderFd, const QByteArray& name, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(name);
        const int fd = ::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool copyContent(int in, int out, const StopCheck& stop) {
    std::vector<char> buffer(kBlockSize);
    for (;;) {
        if (stopNow(stop))
            return false;
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (!writeAll(out, QByteArrayView(buffer.data(), got)))
            return false;
    }
}

// The whole copy under the temporary name: content, permissions, time, on the disk.
bool fillTemporary(int in, UniqueFd& out, const struct stat& st, const StopCheck& stop) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    return copyContent(in, out.get(), stop) && ::fchmod(out.get(), st.st_mode & 07777) == 0 &&
           ::futimens(out.get(), times) == 0 && ::fsync(out.get()) == 0 && out.close();
}

bool moveLink(const QByteArray& from, const QByteArray& to, const struct stat& st) {
    QByteArray target(st.st_size + 1, '\0');
    const ssize_t length = ::readlink(from.constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size())
        return false;
    target.truncate(length);
    // A link is made in one step: its name never holds half a link.
    if (::symlink(target.constData(), to.constData()) != 0)
        return false;
    if (::unlink(from.constData()) == 0)
        return true;
    ::unlink(to.constData());  // the source stays: undo the copy rather than keep two
    return false;
}

}  // namespace

bool moveByCopy(const QByteArray& from, const QByteArray& to, const StopCheck& stop) {
    struct stat st;
    if (from.isEmpty() || to.isEmpty() || ::lstat(from.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
        return moveLink(from, to, st);
    if (!S_ISREG(st.st_mode))
        return false;

    const qsizetype slash = to.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : to.left(slash);
    const QByteArray name = to.mid(slash + 1);
    if (name.isEmpty())
        return false;
    const UniqueFd folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid())
        return false;
    struct stat existing;
    if (::fstatat(folderFd.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
        return false;  // taken: no copy made in vain (the rename below never overwrites either)
    const UniqueFd in(::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;

    QByteArray temporary;
    UniqueFd out(createTemporary(folderFd.get(), name, temporary));
    if (!out.valid())
        return false;
    const bool placed =
        fillTemporary(in.get(), out, st, stop) &&
        ::renameat2(folderFd.get(), temporary.constData(), folderFd.get(), name.constData(), RENAME_NOREPLACE) == 0;
    if (!placed) {
        ::unlinkat(folderFd.get(), temporary.constData(), 0);
        return false;
    }
    // The new name is on the disk before the source goes, so a power cut never loses both.
    ::fsync(folderFd.get());
    if (::unlink(from.constData()) == 0)
        return true;
    ::unlinkat(folderFd.get(), name.constData(), 0);  // the source stays: undo the copy rather than keep two
    return false;
}

}  // namespace kolvex
