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

// Bytes at each end of a file that make its sample; a file of up to kSampledWhole bytes is read in
// one piece for it.
constexpr qint64 kSampleEnd = 64;
constexpr qint64 kSampledWhole = 4096;

// Mixes 8-byte words into a hash; one differing word always changes the result.
quint64 mixWords(quint64 hash, const char* bytes, qint64 length) {
    constexpr quint64 kOdd = 0x9E3779B97F4A7C15ull;
    for (qint64 at = 0; at < length; at += 8) {
        quint64 word = 0;
        std::memcpy(&word, bytes + at, size_t(std::min<qint64>(8, length - at)));
        hash = (hash ^ word) * kOdd;
        hash ^= hash >> 29;
    }
    return hash;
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

std::unique_ptr<ReadableFile> ContentComparer::open(const FileEntry& file) const {
    std::unique_ptr<ReadableFile> opened = m_context.fileSystem.openForReadingIn(m_folder, file.Name);
    if (!opened)
        return nullptr;
    const std::optional<ItemState> state = opened->state();
    return state && file.state.stillHolds(*state) ? std::move(opened) : nullptr;
}

bool ContentComparer::equal(const FileEntry& first, const FileEntry& second) {
    if (stopPending(m_context) || first.bytes() != second.bytes())
        return false;
    if (first.bytes() <= kBlockSize)
        return equalSmall(first, second);
    m_kept.clear();
    return equalLarge(first, second);
}

// A sample only tells which files are worth comparing; equal() decides on the very files listed,
// so the file sampled need not be checked against its listing.
std::optional<quint64> ContentComparer::sample(const FileEntry& entry) {
    const qint64 size = entry.bytes();
    const std::unique_ptr<ReadableFile> file = m_context.fileSystem.openForReadingIn(m_folder, entry.Name);
    if (!file)
        return std::nullopt;
    const qint64 head = std::min(size, size <= kSampledWhole ? size : kSampleEnd);
    ensureRoom(m_first, std::max(head, kSampleEnd));
    ensureRoom(m_second, kSampleEnd);
    if (!readRange(*file, 0, m_first.data(), head, head == size))
        return std::nullopt;
    // The last bytes: within what was read already, or read from the end.
    const char* end = m_first.constData() + head - std::min(head, kSampleEnd);
    if (head < size) {
        if (!readRange(*file, size - kSampleEnd, m_second.data(), kSampleEnd, true))
            return std::nullopt;
        end = m_second.constData();
    }
    m_kept.clear();  // the buffers hold other bytes now
    const quint64 hash = mixWords(mixWords(quint64(size), m_first.constData(), std::min(head, kSampleEnd)), end,
                                  std::min(size, kSampleEnd));
    return hash | 1;
}

bool ContentComparer::equalSmall(const FileEntry& first, const FileEntry& second) {
    const qint64 size = first.bytes();
    const bool firstKept = !m_kept.isEmpty() && m_kept == first.Name;
    m_kept.clear();
    if (!firstKept && !readWhole(first, m_first))
        return false;
    if (!readWhole(second, m_second))
        return false;
    const bool same = sameBytes(m_first, m_second, size);
    std::swap(m_first, m_second);
    m_kept = second.Name;
    return same;
}

bool ContentComparer::readWhole(const FileEntry& entry, QByteArray& into) const {
    const std::unique_ptr<ReadableFile> file = open(entry);
    if (!file)
        return false;
    ensureRoom(into, entry.bytes());
    return readRange(*file, 0, into.data(), entry.bytes(), true);
}

bool ContentComparer::equalLarge(const FileEntry& first, const FileEntry& second) {
    const qint64 size = first.bytes();
    const std::unique_ptr<ReadableFile> a = open(first);
    if (!a)
        return false;
    const std::unique_ptr<ReadableFile> b = open(second);
    if (!b)
        return false;
    ensureRoom(m_first, kBlockSize);
    ensureRoom(m_second, kBlockSize);

    const qint64 tail = size - kTailSize;
    if (!readRange(*a, tail, m_first.data(), kTailSize, true) ||
        !readRange(*b, tail, m_second.data(), kTailSize, true) || !sameBytes(m_first, m_second, kTailSize))
        return false;

    for (qint64 offset = 0; offset < tail; offset += kBlockSize) {
        if (stopPending(m_context))
            return false;
        const qint64 length = std::min(kBlockSize, tail - offset);
        if (offset % kReadAhead == 0) {
            a->willRead(offset + kReadAhead, kReadAhead);
            b->willRead(offset + kReadAhead, kReadAhead);
        }
        if (!readRange(*a, offset, m_first.data(), length, false) ||
            !readRange(*b, offset, m_second.data(), length, false) || !sameBytes(m_first, m_second, length))
            return false;
    }
    return true;
}

}  // namespace kolvex
