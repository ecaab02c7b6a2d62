#pragma once

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QString>

namespace kolvex {

// Compares the contents of two files of one listed size in blocks, stopping at the first
// difference, so no file is ever read whole. The block buffers live as long as the comparer.
class ContentComparer {
public:
    explicit ContentComparer(const FileSystem& fileSystem);

    // True only when both files can be read and hold exactly `size` equal bytes: a file that
    // cannot be opened or read, or whose length changed since it was listed, equals nothing.
    bool equal(const QString& first, const QString& second, qint64 size);

private:
    const FileSystem& m_fileSystem;
    QByteArray m_first;
    QByteArray m_second;
};

}  // namespace kolvex
