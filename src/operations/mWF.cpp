// Duplicate-file deletion: files of one folder with equal size and content lose all but the
// oldest copy.
#include "operations/ContentCompare.h"
#include "operations/Framework.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

namespace kolvex {
namespace {

// Samples the content of every file whose size another file of the folder shares, as soon as that
// is known while the folder is listed: the system has just looked the file up, so reading it then
// costs least, and neighbours whose samples differ need no comparison later. A file of a size of
// its own (or of size 0) is never read.
class Samples {
public:
    Samples(ContentComparer& comparer, const QList<FileEntry>& files) : m_comparer(comparer), m_files(files) {}

    void listed(qsizetype index) {
        m_samples.push_back(0);
        const qint64 size = m_files[index].bytes();
        if (size == 0)
            return;
        const auto seen = m_firstOfSize.find(size);
        if (seen == m_firstOfSize.end()) {
            m_firstOfSize.insert(size, index);
            return;
        }
        if (*seen >= 0) {  // the size is shared from now on: the first file of it is due too
            take(*seen);
            *seen = -1;
        }
        take(index);
    }

    // 0 for a file that was not sampled or could not be read.
    quint64 of(qsizetype index) const { return m_samples[size_t(index)]; }

private:
    void take(qsizetype index) {
        const FileEntry& file = m_files[index];
        m_samples[size_t(index)] = m_comparer.sample(file).value_or(0);
    }

    ContentComparer& m_comparer;
    const QList<FileEntry>& m_files;
    QHash<qint64, qsizetype> m_firstOfSize;  // the only file of a size so far, or -1 once shared
    std::vector<quint64> m_samples;          // by listing index
};

// Whether the file at listing index `second` holds a copy of the one at `first`. The samples decide
// most pairs before the entries themselves are looked at.
bool isCopy(ContentComparer& comparer, const QList<FileEntry>& files, const Samples& samples, quint32 first,
            quint32 second) {
    const quint64 sample = samples.of(first);
    if (sample == 0 || sample != samples.of(second))
        return false;
    const FileEntry& a = files[first];
    const FileEntry& b = files[second];
    return a.bytes() == b.bytes() && localTime(a.modifiedSecs()) && localTime(b.modifiedSecs()) && comparer.equal(a, b);
}

// Orders two names of one folder as their key parts Name TAB Path compare as text without letter
// case. Names that differ within the shorter one's length are ordered by the names alone; only a
// name that begins like the other needs the whole key parts made.
int compareNameKeys(const QString& folder, const QString& a, const QString& b) {
    const qsizetype common = std::min(a.size(), b.size());
    if (const int order = QStringView(a).first(common).compare(QStringView(b).first(common), Qt::CaseInsensitive))
        return order;
    const QString keyA = a + u'\t' + joinPath(folder, a);
    const QString keyB = b + u'\t' + joinPath(folder, b);
    return keyA.compare(keyB, Qt::CaseInsensitive);
}

// One file in the sort: what orders it, copied out of its entry so that sorting reads one compact
// array in order rather than the entries all over.
struct SortItem {
    qint64 bytes;
    qint64 stamp;  // the local modified time as yyyyMMddhhmmss, filled in for files of a shared size;
                   // a time that cannot be read comes first
    quint32 index;
};

// Sorts files of one size by the rest of their key: the local modified time to the second, then
// Name TAB Path without letter case. Names equal but for letter case, whose keys are equal, keep a
// fixed order by their exact text.
void sortRun(const QString& folder, const QList<FileEntry>& files, SortItem* begin, SortItem* end) {
    for (SortItem* item = begin; item != end; ++item) {
        const std::optional<LocalTime> modified = localTime(item->stamp);
        item->stamp = modified ? modified->stamp() : std::numeric_limits<qint64>::min();
    }
    std::sort(begin, end, [&](const SortItem& x, const SortItem& y) {
        if (x.stamp != y.stamp)
            return x.stamp < y.stamp;
        const QString& a = files[x.index].Name;
        const QString& b = files[y.index].Name;
        if (const int order = compareNameKeys(folder, a, b))
            return order < 0;
        return a < b;
    });
}

// The listing indexes of the files in the order of their keys Size TAB Modified TAB Name TAB Path,
// compared as text without letter case: by size, then by local modified time to the second, then
// by name and path. The stop flag is read before the sorting and after it; a request ends the
// sorting and stays pending (std::nullopt).
std::optional<std::vector<quint32>> sortByKey(const OperationContext& context, const QString& folder,
                                              const QList<FileEntry>& files) {
    if (stopPending(context))
        return std::nullopt;
    std::vector<SortItem> items;
    items.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i)
        items.push_back({files[i].bytes(), files[i].modifiedSecs(), quint32(i)});  // seconds until made a stamp
    std::sort(items.begin(), items.end(), [](const SortItem& x, const SortItem& y) {
        return x.bytes != y.bytes ? x.bytes < y.bytes : x.index < y.index;
    });
    for (auto begin = items.begin(); begin != items.end();) {
        auto end = begin + 1;
        while (end != items.end() && end->bytes == begin->bytes) ++end;
        if (end - begin > 1)
            sortRun(folder, files, &*begin, &*begin + (end - begin));
        begin = end;
    }
    std::vector<quint32> order;
    order.reserve(items.size());
    for (const SortItem& item : items) order.push_back(item.index);
    if (stopPending(context))
        return std::nullopt;
    return order;
}

// The later file of each equal pair of neighbours, in order, with the first file of its run of
// copies: the one that stays. Files of size 0 are never duplicates; neighbours whose samples
// differ, or one of which could not be read, are not either, nor is a file whose time cannot be
// read: without it, which copy is the oldest is unknown. A stop request ends the comparing and
// stays pending.
QList<ChosenFile> laterCopies(const OperationContext& context, ContentComparer& comparer, const QList<FileEntry>& files,
                              const Samples& samples, const std::vector<quint32>& order) {
    QList<ChosenFile> copies;
    const bool listsItems = context.sink.listsItems();  // only a listing needs the reason
    const FileEntry* kept = nullptr;
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        if (stopPending(context))
            break;
        if (!isCopy(comparer, files, samples, order[i], order[i + 1])) {
            kept = nullptr;
            continue;
        }
        const FileEntry& current = files[order[i]];
        if (!kept)
            kept = &current;
        copies.append({&files[order[i + 1]], listsItems ? reasons::duplicateOf(kept->Path()) : QString(), kept});
    }
    return copies;
}

}  // namespace

void S_DeleteDuplicateFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::WF), folder);

    ContentComparer comparer(context, *open);
    QList<FileEntry> files;
    Samples samples(comparer, files);
    const auto listed = [&](qsizetype index) { samples.listed(index); };
    if (F_GetFileList(context, *open, files, false, true, listed) != Listing::Listed) {
        report.notice(kNoFilesNotice);
        return;
    }
    QList<ChosenFile> copies;
    if (const auto order = sortByKey(context, folder, files))
        copies = laterCopies(context, comparer, files, samples, *order);
    report.deleteFilesInOrder(*open, copies, recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
