#pragma once

#include "operations/Framework.h"

#include <QByteArray>
#include <QStringView>

#include <memory>
#include <optional>

namespace kolvex {

// One listed file as the comparer reads it: its place in the listing, its name, and the state it
// was listed in.
struct ComparedFile {
    qsizetype index;
    QStringView name;
    const ItemState& state;

    qint64 bytes() const { return state.size; }
};

// Compares the contents of files of one folder held open, each pair of one listed size. Two files
// are equal only when the very items listed, in the state they were listed in, hold equal bytes: a
// file is read first and checked against its listing once its bytes have matched (most neighbours
// differ, and then no check is needed), so that a file replaced or changed since, before or while
// it was read, equals nothing. A file larger than one block is never held whole: it is compared
// block by block, its end first. The comparer is made for the neighbours of one sorted listing: the
// right-hand file of one comparison is often the left-hand file of the next, so it stays open with
// what was read of it first (a small file whole, the end of a large one), and a file compared with
// both of its neighbours is read once, unless its equal end makes the whole of it be compared.
class ContentComparer {
public:
    ContentComparer(const OperationContext& context, const OpenFolder& folder);

    // True only when both files can be read and hold exactly `size` equal bytes: a file that
    // cannot be opened or read, or whose length changed since it was listed, equals nothing. A
    // stop request ends a comparison between two blocks (false; the request stays pending).
    bool equal(const ComparedFile& first, const ComparedFile& second);

private:
    // A file opened for a comparison, and whether it is the item listed in the state listed, once
    // that was asked.
    struct Opened {
        std::unique_ptr<ReadableFile> file;
        qsizetype index = -1;
        std::optional<bool> listed;
    };

    bool equalSmall(const ComparedFile& first, const ComparedFile& second);
    bool equalLarge(const ComparedFile& first, const ComparedFile& second);
    // The left-hand file: the one kept open from the last comparison, or opened and read now.
    bool openFirst(const ComparedFile& file, Opened& opened);
    // Opens the file and reads what a comparison of its size starts with into `buffer`.
    bool openAndStart(const ComparedFile& file, Opened& opened, QByteArray& buffer) const;
    static bool isListed(const ComparedFile& file, Opened& opened);

    const OperationContext& m_context;
    const OpenFolder& m_folder;
    QByteArray m_first;
    QByteArray m_second;
    Opened m_kept;  // the file whose first-read bytes m_first holds; no file when none
};

}  // namespace kolvex
