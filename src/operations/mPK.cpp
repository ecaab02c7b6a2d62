// Bulk deletion: every file of one folder goes, optionally only those at least some days old.
#include "operations/ActedItem.h"
#include "operations/DeletionPipeline.h"
#include "operations/Framework.h"
#include "operations/LocalTime.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"
#include "settings/SettingNumber.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kolvex {
namespace {

// The age limit in days: empty is 0, a fraction rounds to the nearest whole number (a half to
// the even one). A value that is no number or does not fit 16 bits gives nothing: such a run
// then selects no file rather than more than the age rule allows.
std::optional<int> ageLimit(const QString& days) {
    if (days.trimmed().isEmpty())
        return 0;
    const std::optional<double> value = parseNumber(days);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double whole = std::nearbyint(*value);  // the default rounding mode: halves to even
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(whole);
}

// Deletes the selected files while the folder is read, several at once where the file system
// allows it: the rows, the count and the stop checks still follow the listing order. A stop ends
// the listing; deletions already under way end and are reported, and no new one starts.
void deleteWhileListing(const OperationContext& context, const OpenFolder& folder, const QString& recycleFlag,
                        int limit, RunReport& report) {
    FileSystem& fs = context.fileSystem;
    const bool toTrash = recycleFlag == u"1";
    DeletionPipeline pipeline(toTrash ? 1 : fs.deletionsAtOnce(folder), [&](const FileEntry& file) {
        return F_DeleteItem(context, folder, file.Name, file.state, recycleFlag);
    });
    const qint64 today = context.now.date().toJulianDay();
    bool stopped = false;
    LocalTimes times;
    // The check point follows each deletion attempt, failed or not.
    const auto finishOldest = [&] {
        const DeletionPipeline::Outcome outcome = pipeline.takeOldest();
        if (report.acted(outcome.acted, outcome.file)) {
            const auto age = [&] {
                return reasons::ageInDays(today - localTime(outcome.file.modifiedSecs())->dayNumber());
            };
            report.fileDeleted(outcome.file, recycleFlag, age);
        }
        stopped = takeStopRequest(context) || stopped;
    };
    fs.walk(folder, {.files = true, .folders = false, .sizeAndTime = true}, [&](const WalkEntry& file) {
        // The age counts calendar days of the local date, not 24-hour periods. A file whose time
        // cannot be read has no age and is skipped.
        const std::optional<LocalTime> modified = times.at(file.modifiedSecs);
        if (file.name == kThumbnailCache || !modified || today - modified->dayNumber() < limit)
            return true;
        // A pending stop is taken at the check of the oldest deletion under way, before another
        // one starts.
        while (!pipeline.empty() && (pipeline.full() || stopPending(context))) {
            finishOldest();
            if (stopped)
                return false;
        }
        pipeline.start({folder.path(), file.name, file.state});
        return true;
    });
    while (!pipeline.empty()) finishOldest();
}

}  // namespace

void S_DeleteBulk(const OperationContext& context, const QString& folder, const QString& recycleFlag,
                  const QString& days) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::PK), folder);

    const std::optional<int> limit = ageLimit(days);
    if (limit)
        deleteWhileListing(context, *open, recycleFlag, *limit, report);
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
