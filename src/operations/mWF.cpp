// Duplicate-file deletion: files of one folder with equal size and content lose all but the
// oldest copy.
#include "operations/ContentCompare.h"
#include "operations/Framework.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"

#include <algorithm>
#include <limits>

namespace kolvex {
namespace {

// The part of an entry's sort key after the size: the local time and the names. Made only for
// files that share their size with another, since only those need it.
struct TieKey {
    qint64 stamp = 0;  // orders like the "yyyy/MM/dd hh:mm:ss" text; a time that cannot be read first
    QString names;     // Name TAB Path
};

// Puts the files in the order of their keys Size TAB Modified TAB Name TAB Path, compared as text
// without letter case: by size, then by local modified time to the second, then by name and path.
// The stop flag is read before the sorting and after it; a request ends the sorting and stays
// pending (false).
bool sortByKey(const OperationContext& context, QList<FileEntry>& files) {
    if (stopPending(context))
        return false;
    std::sort(files.begin(), files.end(),
              [](const FileEntry& a, const FileEntry& b) { return a.bytes < b.bytes; });
    for (qsizetype begin = 0; begin < files.size();) {
        qsizetype end = begin + 1;
        while (end < files.size() && files[end].bytes == files[begin].bytes)
            ++end;
        if (end - begin > 1) {
            QList<std::pair<TieKey, FileEntry>> run;
            run.reserve(end - begin);
            for (qsizetype i = begin; i < end; ++i) {
                const FileEntry& f = files[i];
                const std::optional<LocalTime> modified = localTime(f.modifiedSecs);
                const qint64 stamp = modified ? modified->stamp() : std::numeric_limits<qint64>::min();
                run.append({{stamp, f.Name + u'\t' + f.Path}, f});
            }
            std::sort(run.begin(), run.end(), [](const auto& a, const auto& b) {
                if (a.first.stamp != b.first.stamp)
                    return a.first.stamp < b.first.stamp;
                return a.first.names.compare(b.first.names, Qt::CaseInsensitive) < 0;
            });
            for (qsizetype i = begin; i < end; ++i)
                files[i] = std::move(run[i - begin].second);
        }
        begin = end;
    }
    return !stopPending(context);
}

// Paths of the later file of each equal pair of neighbours, in order. Files of size 0 are never
// duplicates, nor is a file whose time cannot be read: without it, which copy is the oldest is
// unknown. A stop request ends the comparing and stays pending.
QStringList laterCopies(const OperationContext& context, const QList<FileEntry>& sorted) {
    QStringList copies;
    ContentComparer comparer(context.fileSystem);
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (stopPending(context))
            break;
        const FileEntry& current = sorted[i];
        const FileEntry& next = sorted[i + 1];
        if (current.bytes != next.bytes || current.bytes == 0)
            continue;
        if (!localTime(current.modifiedSecs) || !localTime(next.modifiedSecs))
            continue;
        if (comparer.equal(current.Path, next.Path, current.bytes))
            copies.append(next.Path);
    }
    return copies;
}

}  // namespace

void S_DeleteDuplicateFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    if (!context.fileSystem.folderExists(folder))
        return;
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::WF), folder);

    QList<FileEntry> files;
    if (F_GetFileList(context, folder, files, false, true) != Listing::Listed) {
        report.notice(kNoFilesNotice);
        return;
    }
    QStringList copies;
    if (sortByKey(context, files))
        copies = laterCopies(context, files);
    report.deleteFilesInOrder(copies, recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
