// Duplicate-file deletion: files of one folder with equal size and content lose all but the
// oldest copy.
#include "operations/CaselessOrder.h"
#include "operations/ContentCompare.h"
#include "operations/Framework.h"
#include "operations/ListedFiles.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace kolvex {
namespace {

// Orders two names of one folder as their key parts Name TAB Path compare as text without letter
// case. Names that differ within the shorter one's length are ordered by the names alone; only a
// name that begins like the other needs the whole key parts made.
int compareNameKeys(const QString& folder, QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    if (const int order = compareCaseless(a.first(common), b.first(common)))
        return order;
    const QString nameA = a.toString();
    const QString nameB = b.toString();
    const QString keyA = nameA + u'\t' + joinPath(folder, nameA);
    const QString keyB = nameB + u'\t' + joinPath(folder, nameB);
    return compareCaseless(keyA, keyB);
}

// One file in the sort by size: what orders it, copied out of the listing so that sorting reads
// one compact array in order.
struct SizedFile {
    qint64 bytes;
    qint64 modifiedSecs;  // copied too: read in the order of sizes, the listing is far from the cache
    quint32 index;
};

// One file among the files of its size, sorted by the rest of its key.
struct TimedFile {
    qint64 stamp;  // the local modified time as yyyyMMddhhmmss; a time that cannot be read comes first
    quint32 index;
};
constexpr qint64 kUnreadableTime = std::numeric_limits<qint64>::min();

// A later copy, with the first file of its run of copies: the one that stays. Listing indexes.
struct Copy {
    quint32 copy;
    quint32 kept;
};

// The listing indexes in the order of size, then of the listing: a stable radix sort on the
// bytes, a pass for each digit of eight bits in which the sizes differ (two for the sizes of a
// folder of small files), where a comparison sort spent more than the listing itself.
std::vector<SizedFile> sortedBySize(const ListedFiles& files) {
    constexpr int kDigits = 8;
    std::vector<SizedFile> sized;
    sized.reserve(size_t(files.size()));
    std::array<std::array<size_t, 256>, kDigits> counts{};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const qint64 bytes = files.bytes(i);
        sized.push_back({bytes, files.state(i).modifiedSecs, quint32(i)});
        for (int digit = 0; digit < kDigits; ++digit) ++counts[digit][(quint64(bytes) >> (8 * digit)) & 0xFF];
    }
    std::vector<SizedFile> spare(sized.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<size_t, 256>& count = counts[digit];
        if (std::ranges::find(count, sized.size()) != count.end())
            continue;  // every size has the same digit here
        size_t at = 0;
        for (size_t& slot : count) at += std::exchange(slot, at);  // each digit's first place
        for (const SizedFile& file : sized) spare[count[(quint64(file.bytes) >> (8 * digit)) & 0xFF]++] = file;
        sized.swap(spare);
    }
    return sized;
}

// Sorts files of one size, each with its stamp, by the rest of their key Size TAB Modified TAB
// Name TAB Path, compared as text without letter case: the local modified time to the second, then
// Name TAB Path. Names equal but for letter case, whose keys are equal, keep a fixed order by their
// exact text.
void sortOneSize(const QString& folder, const ListedFiles& files, std::vector<TimedFile>& run) {
    std::sort(run.begin(), run.end(), [&](const TimedFile& x, const TimedFile& y) {
        if (x.stamp != y.stamp)
            return x.stamp < y.stamp;
        const QStringView a = files.name(x.index);
        const QStringView b = files.name(y.index);
        if (const int order = compareNameKeys(folder, a, b))
            return order < 0;
        return a < b;
    });
}

// Compares the neighbours among the sorted files of one size, and appends each later file of an
// equal pair with the first file of its run of copies. A file whose time cannot be read is no
// copy and has none: without it, which copy is the oldest is unknown. False when a stop request
// ended the comparing; it stays pending.
bool compareNeighbours(const OperationContext& context, ContentComparer& comparer, const ListedFiles& files,
                       const std::vector<TimedFile>& run, std::vector<Copy>& copies) {
    const auto compared = [&](const TimedFile& file) {
        return ComparedFile{file.index, files.name(file.index), files.state(file.index)};
    };
    qint64 kept = -1;  // the first file of the current run of copies; -1 outside one
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        if (stopPending(context))
            return false;
        const TimedFile& current = run[i];
        const TimedFile& next = run[i + 1];
        if (current.stamp == kUnreadableTime || next.stamp == kUnreadableTime ||
            !comparer.equal(compared(current), compared(next))) {
            kept = -1;
            continue;
        }
        if (kept < 0)
            kept = current.index;
        copies.push_back({next.index, quint32(kept)});
    }
    return true;
}

// The later copies in the order of the keys Size TAB Modified TAB Name TAB Path: the files are
// sorted by size, and the files of each size that another file shares are sorted by the rest of
// the key and their neighbours compared, one size after another, so that a file of a size of its
// own (or of size 0) is never read. The stop flag is read before each size and each comparison; a
// request ends the finding and stays pending.
std::vector<Copy> findCopies(const OperationContext& context, const QString& folder, const ListedFiles& files,
                             ContentComparer& comparer) {
    std::vector<Copy> copies;
    const std::vector<SizedFile> sized = sortedBySize(files);
    std::vector<TimedFile> run;
    LocalTimes times;
    for (auto begin = sized.begin(); begin != sized.end();) {
        auto end = begin + 1;
        while (end != sized.end() && end->bytes == begin->bytes) ++end;
        if (end - begin > 1 && begin->bytes > 0) {
            if (stopPending(context))
                break;
            run.clear();
            files.prefetch(begin, end, [](const SizedFile& file) { return file.index; });
            for (auto file = begin; file != end; ++file) {
                const std::optional<LocalTime> modified = times.at(file->modifiedSecs);
                run.push_back({modified ? modified->stamp() : kUnreadableTime, file->index});
            }
            sortOneSize(folder, files, run);
            if (!compareNeighbours(context, comparer, files, run, copies))
                break;
        }
        begin = end;
    }
    return copies;
}

// Deletes the copies in order, a batch at a time: the entries and reasons of a batch are made
// when it comes, so that a run with many copies holds no more than the listing. A stop request
// ends the deleting.
void deleteCopies(RunReport& report, const OpenFolder& folder, const ListedFiles& files,
                  const std::vector<Copy>& copies, const QString& recycleFlag) {
    constexpr size_t kBatch = 1024;
    const bool listsItems = report.listsItems();  // only a listing needs the reason
    std::vector<FileEntry> entries;
    QList<ChosenFile> chosen;
    for (size_t at = 0; at < copies.size(); at += kBatch) {
        const size_t end = std::min(copies.size(), at + kBatch);
        entries.clear();
        entries.reserve(2 * kBatch);  // never moves while the batch points into it
        chosen.clear();
        const FileEntry* kept = nullptr;
        files.prefetch(copies.begin() + at, copies.begin() + end, [](const Copy& copy) { return copy.copy; });
        for (size_t i = at; i < end; ++i) {
            if (i == at || copies[i].kept != copies[i - 1].kept)
                kept = &entries.emplace_back(files.entry(copies[i].kept, folder.path()));
            const FileEntry& copy = entries.emplace_back(files.entry(copies[i].copy, folder.path()));
            chosen.append({&copy, listsItems ? reasons::duplicateOf(kept->Path()) : QString(), kept});
        }
        if (!report.deleteFilesInOrder(folder, chosen, recycleFlag))
            return;
    }
}

}  // namespace

void S_DeleteDuplicateFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::WF), folder);

    ListedFiles files;
    if (files.read(context, *open) != Listing::Listed) {
        report.notice(kNoFilesNotice);
        return;
    }
    ContentComparer comparer(context, *open);
    deleteCopies(report, *open, files, findCopies(context, folder, files, comparer), recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
