#include "operations/ContentCompare.h"

#include <cstring>

namespace kolvex {
namespace {

// Large enough that big files are read at the speed of the disk, small enough to stay cheap.
constexpr qint64 kBlockSize = 1 << 20;

bool readExactly(QIODevice& device, char* buffer, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const qint64 got = device.read(buffer + done, length - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

bool atEnd(QIODevice& device) {
    char extra;
    return device.read(&extra, 1) == 0;
}

}  // namespace

ContentComparer::ContentComparer(const FileSystem& fileSystem) : m_fileSystem(fileSystem) {}

bool ContentComparer::equal(const QString& first, const QString& second, qint64 size) {
    const auto a = m_fileSystem.openForReading(first);
    if (!a)
        return false;
    const auto b = m_fileSystem.openForReading(second);
    if (!b)
        return false;
    const qint64 block = std::min(size, kBlockSize);
    if (m_first.size() < block) {
        m_first.resize(block);
        m_second.resize(block);
    }
    for (qint64 left = size; left > 0;) {
        const qint64 length = std::min(left, block);
        if (!readExactly(*a, m_first.data(), length) || !readExactly(*b, m_second.data(), length))
            return false;
        if (std::memcmp(m_first.constData(), m_second.constData(), static_cast<size_t>(length)) != 0)
            return false;
        left -= length;
    }
    return atEnd(*a) && atEnd(*b);
}

}  // namespace kolvex
