#include "app/AdvisoryLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kolvex {

AdvisoryLock::Result AdvisoryLock::tryLock(const QString& path) {
    unlock();
    m_path = QFile::encodeName(path);
    // A try gives no answer only when a holder removed the file between our opening and locking
    // it; the next try then makes the file anew or opens the one that took its place.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::optional<Result> result = tryLockOnce();
        if (result)
            return *result;
    }
    return Result::Unavailable;
}

// The lock on the file that stands at the path now, or std::nullopt when the file locked is no
// longer the one at the path (its holder removed it while letting the lock go).
std::optional<AdvisoryLock::Result> AdvisoryLock::tryLockOnce() {
    // O_NOFOLLOW: a link under the lock's name is not followed to a file elsewhere. O_CLOEXEC:
    // a program started from here (an editor, the browser) does not inherit the lock.
    m_fd.reset(::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!m_fd.valid())
        return Result::Unavailable;
    int failure = 0;
    do {
        failure = ::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    } while (failure == EINTR);
    if (failure != 0) {
        m_fd.reset();
        return failure == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
    }
    struct stat locked = {}, named = {};
    if (::fstat(m_fd.get(), &locked) == 0 && ::lstat(m_path.constData(), &named) == 0 &&
        locked.st_dev == named.st_dev && locked.st_ino == named.st_ino)
        return Result::Held;
    m_fd.reset();
    return std::nullopt;
}

// The file goes while the lock is still held, so that no one takes a lock on it afterwards.
void AdvisoryLock::unlock() {
    if (!m_fd.valid())
        return;
    ::unlink(m_path.constData());
    m_fd.reset();
}

}  // namespace kolvex
