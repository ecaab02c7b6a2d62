#pragma once

#include "operations/Framework.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolvex {

// Compares the contents of files of one folder held open, each pair of one listed size, and takes
// cheap samples of them. A file is read only through a descriptor of the very item listed, in the
// state it was listed in: one replaced or changed since equals nothing. A file larger than one block is never held
// whole: it is compared block by block, its end first. The comparer is made for the neighbours of one sorted listing:
// the right-hand file of one comparison is often the left-hand file of the next, so the bytes of a small right-hand
// file are kept and that file is read only once.
class ContentComparer {
public:
    ContentComparer(const OperationContext& context, const OpenFolder& folder);

    // True only when both files can be read and hold exactly `size` equal bytes: a file that
    // cannot be opened or read, or whose length changed since it was listed, equals nothing. A
    // stop request ends a comparison between two blocks (false; the request stays pending).
    bool equal(const FileEntry& first, const FileEntry& second);

    // A cheap summary of a file's content, to tell files of one size apart without comparing
    // them: a hash of its first and last bytes, never 0. Equal samples prove nothing; only equal()
    // decides. std::nullopt when the file cannot be read or its length changed since it was listed.
    // The file read is the one of that name now, checked only by equal().
    std::optional<quint64> sample(const FileEntry& file);

private:
    bool equalSmall(const FileEntry& first, const FileEntry& second);
    bool equalLarge(const FileEntry& first, const FileEntry& second);
    bool readWhole(const FileEntry& file, QByteArray& into) const;
    // Opens the listed file for reading; nullptr when it cannot be opened or is not the item listed
    // in the state listed.
    std::unique_ptr<ReadableFile> open(const FileEntry& file) const;

    const OperationContext& m_context;
    const OpenFolder& m_folder;
    QByteArray m_first;
    QByteArray m_second;
    QString m_kept;  // the small file whose bytes m_first holds; empty when none
};

}  // namespace kolvex
