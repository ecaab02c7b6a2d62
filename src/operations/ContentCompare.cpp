#include "operations/ContentCompare.h"

#include "operations/Framework.h"

#include <cstring>

namespace kolvex {
namespace {

// Files up to one block are read in one piece; larger ones block by block.
constexpr qint64 kBlockSize = 1 << 20;
// The end of a large file is compared first: files of equal size that differ mostly differ there
// too (a changed trailer, an appended record), and then the rest is never read.
constexpr qint64 kTailSize = 1 << 16;
// How far ahead of the block being compared each file is asked for, so that two files read in
// turn both keep streaming from the disk.
constexpr qint64 kReadAhead = 16 * kBlockSize;

// Reads exactly `length` bytes at `offset` into `buffer`, which has room for one byte more. When
// the range ends where the file ended when it was listed, that one byte more is asked for in the
// same call: getting it means the file grew, without a read of its own to find out.
bool readRange(ReadableFile& file, qint64 offset, char* buffer, qint64 length, bool endsFile) {
    const qint64 wanted = length + (endsFile ? 1 : 0);
    qint64 done = 0;
    while (done < length) {
        const qint64 got = file.readAt(offset + done, buffer + done, wanted - done);
        if (got <= 0)
            return false;  // unreadable, or shorter than listed
        done += got;
    }
    return done == length;
}

bool sameBytes(const QByteArray& a, const QByteArray& b, qint64 length) {
    return std::memcmp(a.constData(), b.constData(), size_t(length)) == 0;
}

void ensureRoom(QByteArray& buffer, qint64 length) {
    if (buffer.size() < length + 1)
        buffer.resize(length + 1);
}

}  // namespace

ContentComparer::ContentComparer(const OperationContext& context, const OpenFolder& folder)
    : m_context(context), m_folder(folder) {}

bool ContentComparer::equal(const ComparedFile& first, const ComparedFile& second) {
    if (stopPending(m_context) || first.bytes() != second.bytes()) {
        m_kept = {};
        return false;
    }
    return first.bytes() <= kBlockSize ? equalSmall(first, second) : equalLarge(first, second);
}

bool ContentComparer::openFirst(const ComparedFile& file, Opened& opened) {
    opened = std::exchange(m_kept, {});
    return (opened.file && opened.index == file.index) || openAndStart(file, opened, m_first);
}

bool ContentComparer::openAndStart(const ComparedFile& file, Opened& opened, QByteArray& buffer) const {
    opened = {m_context.fileSystem.openForReadingIn(m_folder, file.name), file.index, std::nullopt};
    if (!opened.file)
        return false;
    const qint64 size = file.bytes();
    if (size <= kBlockSize) {
        ensureRoom(buffer, size);
        return readRange(*opened.file, 0, buffer.data(), size, true);
    }
    ensureRoom(buffer, kBlockSize);
    return readRange(*opened.file, size - kTailSize, buffer.data(), kTailSize, true);
}

bool ContentComparer::isListed(const ComparedFile& file, Opened& opened) {
    if (!opened.listed) {
        const std::optional<ItemState> state = opened.file->state();
        opened.listed = state && file.state.stillHolds(*state);
    }
    return *opened.listed;
}

bool ContentComparer::equalSmall(const ComparedFile& first, const ComparedFile& second) {
    Opened a, b;
    if (!openFirst(first, a) || !openAndStart(second, b, m_second))
        return false;
    const bool same = sameBytes(m_first, m_second, first.bytes()) && isListed(first, a) && isListed(second, b);
    std::swap(m_first, m_second);
    m_kept = std::move(b);
    return same;
}

bool ContentComparer::equalLarge(const ComparedFile& first, const ComparedFile& second) {
    Opened a, b;
    if (!openFirst(first, a) || !openAndStart(second, b, m_second))
        return false;
    if (!sameBytes(m_first, m_second, kTailSize)) {
        std::swap(m_first, m_second);
        m_kept = std::move(b);  // its end, for the comparison with its next neighbour
        return false;
    }
    if (!isListed(first, a) || !isListed(second, b))
        return false;
    const qint64 tail = first.bytes() - kTailSize;
    for (qint64 offset = 0; offset < tail; offset += kBlockSize) {
        if (stopPending(m_context))
            return false;
        const qint64 length = std::min(kBlockSize, tail - offset);
        if (offset % kReadAhead == 0) {
            a.file->willRead(offset + kReadAhead, kReadAhead);
            b.file->willRead(offset + kReadAhead, kReadAhead);
        }
        if (!readRange(*a.file, offset, m_first.data(), length, false) ||
            !readRange(*b.file, offset, m_second.data(), length, false) || !sameBytes(m_first, m_second, length))
            return false;
    }
    return true;
}

}  // namespace kolvex
