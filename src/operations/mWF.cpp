// Duplicate-file deletion: files of one folder with equal size and content lose all but the
// oldest copy.
#include "operations/ContentCompare.h"
#include "operations/Framework.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "platform/PathNames.h"
#include "settings/OperationCode.h"

#include <algorithm>
#include <vector>

namespace kolvex {
namespace {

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

// Sorts the files of one size by the rest of their key: the local modified time to the second,
// then Name TAB Path without letter case. Names equal but for letter case, whose keys are equal,
// keep a fixed order by their exact text.
void sortRun(const QString& folder, FileEntry* begin, FileEntry* end) {
    struct Tie {
        qint64 stamp;  // orders like the "yyyy/MM/dd hh:mm:ss" text
        FileEntry* file;
    };
    std::vector<Tie> run;
    run.reserve(size_t(end - begin));
    for (FileEntry* f = begin; f != end; ++f)
        run.push_back({localTime(f->modifiedSecs).stamp(), f});
    std::sort(run.begin(), run.end(), [&](const Tie& x, const Tie& y) {
        if (x.stamp != y.stamp)
            return x.stamp < y.stamp;
        if (const int order = compareNameKeys(folder, x.file->Name, y.file->Name))
            return order < 0;
        return x.file->Name < y.file->Name;
    });
    std::vector<FileEntry> sorted;
    sorted.reserve(run.size());
    for (const Tie& tie : run)
        sorted.push_back(std::move(*tie.file));
    std::move(sorted.begin(), sorted.end(), begin);
}

// Puts the files in the order of their keys Size TAB Modified TAB Name TAB Path, compared as text
// without letter case: by size, then by local modified time to the second, then by name and path.
// The stop flag is read before each entry goes into the order and before each comes out; a
// request ends the sorting and stays pending (false).
bool sortByKey(const OperationContext& context, const QString& folder, QList<FileEntry>& files) {
    for (qsizetype i = 0; i < files.size(); ++i)
        if (stopPending(context))
            return false;
    std::sort(files.begin(), files.end(), [](const FileEntry& a, const FileEntry& b) { return a.bytes < b.bytes; });
    for (qsizetype begin = 0; begin < files.size();) {
        qsizetype end = begin + 1;
        while (end < files.size() && files[end].bytes == files[begin].bytes)
            ++end;
        if (end - begin > 1)
            sortRun(folder, files.data() + begin, files.data() + end);
        begin = end;
    }
    for (qsizetype i = 0; i < files.size(); ++i)
        if (stopPending(context))
            return false;
    return true;
}

// Paths of the later file of each equal pair of neighbours, in order. Files of size 0 are never
// duplicates. A stop request ends the comparing and stays pending.
QStringList laterCopies(const OperationContext& context, const QString& folder, const QList<FileEntry>& sorted) {
    QStringList copies;
    // Held open for the comparisons: each file is then opened by its name within it.
    const std::unique_ptr<OpenFolder> open = context.fileSystem.openFolder(folder);
    ContentComparer comparer(context, *open);
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i) {
        if (stopPending(context))
            break;
        const FileEntry& current = sorted[i];
        const FileEntry& next = sorted[i + 1];
        if (current.bytes != next.bytes || current.bytes == 0)
            continue;
        if (comparer.equal(current.Name, next.Name, current.bytes))
            copies.append(next.Path());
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
    if (sortByKey(context, folder, files))
        copies = laterCopies(context, folder, files);
    report.deleteFilesInOrder(copies, recycleFlag);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
