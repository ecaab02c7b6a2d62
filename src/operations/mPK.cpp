// Bulk deletion: every file of one folder goes, optionally only those at least some days old.
#include "operations/Framework.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kolvex {
namespace {

// The age limit in days: empty is 0, a fraction rounds to the nearest whole number (a half to
// the even one). A value that is no number or does not fit 16 bits gives nothing: such a run
// then selects no file rather than more than the age rule allows.
std::optional<int> ageLimit(const QString& days) {
    const QString text = days.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);  // the default rounding mode: halves to even
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}

}  // namespace

void S_DeleteBulk(const OperationContext& context, const QString& folder, const QString& recycleFlag,
                  const QString& days) {
    context.StopRequested.store(false);
    if (!context.fileSystem.folderExists(folder))
        return;
    RunReport report(context, operationName(OperationCode::PK), folder);

    const std::optional<int> limit = ageLimit(days);
    const qint64 today = context.now.date().toJulianDay();
    QList<FileEntry> files;
    if (limit)
        F_GetFileList(context, folder, files, false, false);
    // Held open for the run: each file then goes by its name, without walking the path again.
    const std::unique_ptr<OpenFolder> open = context.fileSystem.openFolder(folder);
    for (const FileEntry& file : std::as_const(files)) {
        // The age counts calendar days of the local date, not 24-hour periods. A file whose time
        // cannot be read has no age and is skipped.
        const std::optional<LocalTime> modified = localTime(file.modifiedSecs);
        if (file.Name == kThumbnailCache || !modified || today - modified->dayNumber() < *limit)
            continue;
        report.deleteItem(file.Name, file.Path, recycleFlag, false, RunReport::Lead::IdeographicSpace, open.get());
        if (takeStopRequest(context))
            break;
    }
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
