#pragma once

#include <unistd.h>
#include <cerrno>

namespace kolvex {

// A file descriptor that is closed when it leaves scope.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : m_fd(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset(other.m_fd);
            other.m_fd = -1;
        }
        return *this;
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it now; false when the close reports an error, which can be the first report of a
    // write that did not reach the disk. An interrupted close has still closed it on Linux.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 && (::close(fd) == 0 || errno == EINTR);
    }

private:
    int m_fd;
};

}  // namespace kolvex
