#pragma once

#include "operations/Framework.h"

#include <QList>
#include <QString>

namespace kolvex {

// The files directly in one folder, each with the state it was listed in, kept in little room for
// folders of a million files: the states in one array and the names one after another in one text,
// with no allocation per file. Grows by reallocation in place, so that room reserved but not yet
// filled is never touched.
class ListedFiles {
public:
    // Lists the files of `folder` as F_GetFileList does with watchStop: in the order the system
    // lists them; the stop flag is read before each file and, when set, ends the listing there
    // with the request pending.
    Listing read(const OperationContext& context, const OpenFolder& folder);

    qsizetype size() const { return m_files.size(); }
    const ItemState& state(qsizetype index) const { return m_files[index].state; }
    qint64 bytes(qsizetype index) const { return m_files[index].state.size; }
    // The name within the listing's own text: valid while the listing lives.
    QStringView name(qsizetype index) const;
    // A hint for reading files out of the listing's order (by size), where each lies far from the
    // last one read: asks the processor for the places of the files `indexOf` gives for the items
    // [begin, end), then for their names, all at once ahead of their use. Nothing changes.
    template <typename Iterator, typename IndexOf>
    void prefetch(Iterator begin, Iterator end, IndexOf indexOf) const {
        // The empty statements of assembly keep GCC's vectoriser, which drops prefetches, off the loops.
        for (Iterator item = begin; item != end; ++item) {
            const qsizetype index = indexOf(*item);
            __builtin_prefetch(&m_files[index]);
            if (index + 1 < m_files.size())
                __builtin_prefetch(&m_files[index + 1]);  // where its name ends
            asm volatile("");
        }
        for (Iterator item = begin; item != end; ++item) {
            __builtin_prefetch(m_names.constData() + m_files[indexOf(*item)].nameAt);
            asm volatile("");
        }
    }
    // The file as an entry of its own, for the calls that take one.
    FileEntry entry(qsizetype index, const QString& folder) const;

private:
    struct File {
        ItemState state;
        qsizetype nameAt = 0;  // in m_names, where the name runs up to the next file's
    };
    QList<File> m_files;
    QString m_names;
};

}  // namespace kolvex
