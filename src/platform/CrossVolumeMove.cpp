#include "platform/CrossVolumeMove.h"

#include "platform/EntryState.h"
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
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// "." + name + ".kolvex-part-" + random letters, the name shortened so that the whole stays a
// valid name.
QByteArray temporaryName(const QByteArray& name) {
    const qsizetype room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLetters;
    QByteArray temporary = '.' + name.left(room) + kTemporaryMark.toByteArray();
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

// The source goes only while it is the item copied, unchanged; otherwise the copy goes again.
Acted removeSource(int fromFd, const QByteArray& name, const ItemState& judged, int toFd, const QByteArray& newName) {
    Acted check = checkEntry(fromFd, name.constData(), judged);
    if (check == Acted::Done && ::unlinkat(fromFd, name.constData(), 0) == 0)
        return Acted::Done;
    ::unlinkat(toFd, newName.constData(), 0);  // the source stays: undo the copy rather than keep two
    return check == Acted::Changed ? Acted::Changed : Acted::Failed;
}

Acted moveLink(int fromFd, const QByteArray& name, const ItemState& judged, int toFd, const QByteArray& newName) {
    QByteArray target(qsizetype(judged.size) + 1, '\0');
    const ssize_t length = ::readlinkat(fromFd, name.constData(), target.data(), size_t(target.size()));
    if (length < 0 || length >= target.size())
        return Acted::Failed;
    target.truncate(length);
    // A link is made in one step: its name never holds half a link.
    if (::symlinkat(target.constData(), toFd, newName.constData()) != 0)
        return Acted::Failed;
    return removeSource(fromFd, name, judged, toFd, newName);
}

}  // namespace

bool isLeftoverCopy(const QByteArray& name) {
    const qsizetype mark = name.lastIndexOf(kTemporaryMark);
    if (!name.startsWith('.') || mark < 1 || name.size() != mark + kTemporaryMark.size() + kRandomLetters)
        return false;
    for (qsizetype i = mark + kTemporaryMark.size(); i < name.size(); ++i)
        if (!QByteArrayView(kLetters).contains(name[i]))
            return false;
    return true;
}

Acted moveByCopy(int fromFd, const QByteArray& name, const ItemState& judged, int toFd, const QByteArray& newName,
                 const StopCheck& stop) {
    if (name.isEmpty() || newName.isEmpty() || name.contains('/') || newName.contains('/'))
        return Acted::Failed;
    if (const Acted check = checkEntry(fromFd, name.constData(), judged); check != Acted::Done)
        return check;
    if (judged.kind == ItemState::Kind::Link)
        return moveLink(fromFd, name, judged, toFd, newName);
    if (judged.kind != ItemState::Kind::File)
        return Acted::Failed;
    struct stat st;
    if (::fstatat(toFd, newName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return Acted::Failed;  // taken: no copy made in vain (the rename below never overwrites either)
    // O_NONBLOCK: a FIFO swapped in for the judged file must not hold the copy up; its state then
    // differs from the judged one.
    const UniqueFd in(::openat(fromFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.valid() || ::fstat(in.get(), &st) != 0)
        return Acted::Failed;
    if (!judged.stillHolds(stateFrom(st)))
        return Acted::Changed;

    QByteArray temporary;
    UniqueFd out(createTemporary(toFd, newName, temporary));
    if (!out.valid())
        return Acted::Failed;
    const bool placed = fillTemporary(in.get(), out, st, stop) &&
                        ::renameat2(toFd, temporary.constData(), toFd, newName.constData(), RENAME_NOREPLACE) == 0;
    if (!placed) {
        ::unlinkat(toFd, temporary.constData(), 0);
        return Acted::Failed;
    }
    // The new name is on the disk before the source goes, so a power cut never loses both.
    ::fsync(toFd);
    // A write to the source while it was copied shows in its state: the copy may be torn.
    struct stat after;
    if (::fstat(in.get(), &after) != 0 || !judged.stillHolds(stateFrom(after))) {
        ::unlinkat(toFd, newName.constData(), 0);
        return Acted::Changed;
    }
    return removeSource(fromFd, name, judged, toFd, newName);
}

}  // namespace kolvex
