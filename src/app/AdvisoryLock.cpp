#include "app/AdvisoryLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <cerrno>

namespace kolvex {

AdvisoryLock::Result AdvisoryLock::tryLock(const QString& path) {
    // O_NOFOLLOW: a link under the lock's name is not followed to a file elsewhere. O_CLOEXEC:
    // a program started from here (an editor, the browser) does not inherit the lock.
    m_fd.reset(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!m_fd.valid())
        return Result::Unavailable;
    int failure = 0;
    do {
        failure = ::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    } while (failure == EINTR);
    if (failure == 0)
        return Result::Held;
    m_fd.reset();
    return failure == EWOULDBLOCK ? Result::Busy : Result::Unavailable;
}

}  // namespace kolvex
