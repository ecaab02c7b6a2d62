#pragma once

#include "platform/UniqueFd.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolvex {

// An advisory lock (flock) on a file, held while this object holds it. The system releases it
// when the process ends however it ends, so no lock outlives its holder, and taking it writes
// nothing but the (empty) lock file. The holder removes the file when it lets the lock go.
class AdvisoryLock {
public:
    enum class Result {
        Held,        // this object holds it now
        Busy,        // another process holds it
        Unavailable  // the lock file cannot be opened or made
    };

    AdvisoryLock() = default;
    ~AdvisoryLock() { unlock(); }
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;

    Result tryLock(const QString& path);
    void unlock();

private:
    std::optional<Result> tryLockOnce();

    QByteArray m_path;
    UniqueFd m_fd;
};

}  // namespace kolvex
