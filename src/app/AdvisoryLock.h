#pragma once

#include "platform/UniqueFd.h"

#include <QString>

namespace kolvex {

// An advisory lock (flock) on a file, held while this object holds it. The system releases it
// when the process ends however it ends, so no lock outlives its holder, and taking it writes
// nothing but the (empty) lock file.
class AdvisoryLock {
public:
    enum class Result {
        Held,        // this object holds it now
        Busy,        // another process holds it
        Unavailable  // the lock file cannot be opened or made
    };

    Result tryLock(const QString& path);
    void unlock() { m_fd.reset(); }

private:
    UniqueFd m_fd;
};

}  // namespace kolvex
