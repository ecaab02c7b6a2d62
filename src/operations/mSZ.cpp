// Size deletion: files at least, exactly or at most a given size go.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "settings/OperationCode.h"
#include "settings/SettingNumber.h"

#include <cmath>
#include <functional>
#include <optional>

namespace kolvex {
namespace {

// Bytes per unit word; any other word makes the threshold 0.
double unitFactor(const QString& unit) {
    if (unit == u"Byte")
        return 1.0;
    if (unit == u"KByte")
        return 1024.0;
    if (unit == u"MByte")
        return 1024.0 * 1024.0;
    if (unit == u"GByte")
        return 1024.0 * 1024.0 * 1024.0;
    return 0.0;
}

// The size in whole bytes, halves rounded away from zero; nothing when `size` is no number.
std::optional<double> threshold(const QString& size, const QString& unit) {
    const std::optional<double> value = parseNumber(size);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return std::round(*value * unitFactor(unit));
}

struct Judgement {
    std::function<bool(const FileEntry&)> selects;
    RunReport::Lead lead = RunReport::Lead::None;
};

// The selection rule of a judgement word and how its detail rows begin; an unknown word selects
// no file. The words are the stored SZ_JUB values, the same in every language. Sizes are compared
// as numbers, which also holds for files of a terabyte and more.
Judgement judgementFor(const QString& word, double limit) {
    if (word == u"以上")
        return {[limit](const FileEntry& f) { return double(f.bytes()) >= limit; }, RunReport::Lead::None};
    if (word == u"同一")
        return {[limit](const FileEntry& f) { return double(f.bytes()) == limit; }, RunReport::Lead::None};
    if (word == u"以下")
        return {[limit](const FileEntry& f) { return double(f.bytes()) <= limit && f.Name != kThumbnailCache; },
                RunReport::Lead::IdeographicSpace};
    return {[](const FileEntry&) { return false; }, RunReport::Lead::None};
}

}  // namespace

void S_DeleteBySize(const OperationContext& context, const QString& folder, const QString& size, const QString& unit,
                    const QString& judgement, const QString& recycleFlag) {
    // A registered path that names a file rather than a folder has no files to list. A subfolder
    // entry that cannot be opened below its registered folder is not there.
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open && (!context.registeredFolder.isEmpty() || !context.fileSystem.exists(folder)))
        return;
    context.StopRequested.store(false);
    RunReport report(context, operationName(OperationCode::SZ), folder);

    QList<FileEntry> files;
    if (!open || F_GetFileList(context, *open, files, false, true) != Listing::Listed) {
        report.notice(kNoFilesNotice);
        return;
    }
    const std::optional<double> limit = threshold(size, unit);
    if (!limit)
        return;  // a size that is no number ends the run without a row
    const Judgement rule = judgementFor(judgement, *limit);
    for (const FileEntry& file : std::as_const(files)) {
        if (takeStopRequest(context))
            break;
        if (rule.selects(file))
            report.deleteFile(
                *open, file, recycleFlag, [&] { return reasons::sizeMatches(file.bytes(), size, unit, judgement); },
                rule.lead);
    }
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
