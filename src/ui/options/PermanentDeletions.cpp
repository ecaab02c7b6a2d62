/*
 * Works out which registrations 反映 would newly set to delete files for good, and words the single
 * question asked before applying them. newPermanentDeletions keys every row by deletionEffect and
 * compares each code's working rows with its applied ones, so a row changed only in start minute
 * or interval counts as already applied. applyQuestion sums the preview totals a caller-supplied
 * lookup returns and chooses between naming the amount and offering a preview.
 */
#include "ui/options/PermanentDeletions.h"

#include "platform/Translation.h"
#include "schedule/SizeText.h"
#include "ui/options/RegistrationColumns.h"

#include <QSet>

namespace kolvex {
namespace {

// Cells sit in pageColumns order, so a column's cell is found by its position; a column the page
// lacks gives index -1, for which value() returns an empty string.
QString cell(OperationCode code, const RegistrationRow& row, Column column) {
    return row.cells.value(pageColumns(code).indexOf(column));
}

// Both flags must be set; a registration that leaves either unset is not counted.
bool deletesForGood(const Registration& registration) {
    return registration.active.present() && registration.active.value() && registration.toTrash.present() &&
           !registration.toTrash.value();
}

QString line(const PermanentDeletion& deletion) {
    return operationName(deletion.code) + u'　' + deletion.folder;
}

}  // namespace

QString deletionEffect(OperationCode code, const RegistrationRow& row) {
    QStringList parts{codeText(code)};
    const QList<Column> columns = pageColumns(code);
    // Skipping the schedule columns means rescheduling an applied row leaves its key unchanged and
    // raises no new question.
    for (qsizetype c = 0; c < columns.size(); ++c)
        if (columns[c] != Column::StartMinute && columns[c] != Column::Interval)
            parts.append(row.cells.value(c));
    return parts.join(u'\t');
}

QList<PermanentDeletion> newPermanentDeletions(const Settings& applied, const WorkingCopy& working) {
    QList<PermanentDeletion> found;
    for (const OperationCode code : kAllOperationCodes) {
        if (code == OperationCode::TR)
            continue;  // a transfer deletes nothing
        QSet<QString> before;
        // The set holds only keys, so one applied row covers every working row with the same
        // effect.
        for (const RegistrationRow& row : rowsFromSettings(code, applied[code]).rows)
            before.insert(deletionEffect(code, row));
        const QList<RegistrationRow> rows = rowsFromSettings(code, working[code]).rows;
        const QList<Registration> registrations = parseRegistrations(code, working[code]);
        // rows[i] and registrations[i] are paired by index, and the shorter list bounds the walk.
        for (qsizetype i = 0; i < rows.size() && i < registrations.size(); ++i)
            if (deletesForGood(registrations[i]) && !before.contains(deletionEffect(code, rows[i])))
                found.append({code, rows[i], cell(code, rows[i], Column::Folder)});
    }
    return found;
}

ApplyQuestion applyQuestion(const QList<PermanentDeletion>& deletions,
                            const std::function<std::optional<PreviewTotals>(const PermanentDeletion&)>& previewed) {
    QStringList lines;
    PreviewTotals sum;
    bool allPreviewed = true;
    for (const PermanentDeletion& deletion : deletions) {
        const std::optional<PreviewTotals> totals = previewed(deletion);
        // One deletion without totals turns the whole question into the preview offer.
        allPreviewed = allPreviewed && totals.has_value();
        if (totals) {
            sum.items += totals->items;
            sum.bytes += totals->bytes;
        }
        // A single deletion gets no per-line count, since the closing question states the same
        // total.
        lines.append(deletions.size() > 1 && totals ? QCoreApplication::translate("Options", "%1: %n件 (%2)", nullptr,
                                                                                  translationCount(totals->items))
                                                          .arg(line(deletion), amountText(totals->bytes))
                                                    : line(deletion));
    }
    const QString list = lines.join(u'\n') + u'\n';
    if (!allPreviewed)
        return {list + QCoreApplication::translate(
                           "Options",
                           "ゴミ箱に移動しない登録は、次の実行からファイルを完全に削除します。"
                           "試行で確かめずに反映しますか?\n（［いいえ］を選ぶと、反映せずに試行します。）"),
                true};
    const QString question =
        deletions.size() > 1
            ? QCoreApplication::translate("Options",
                                          "これらのフォルダから %n件 (%1) が完全に削除されます。反映しますか?", nullptr,
                                          translationCount(sum.items))
            : QCoreApplication::translate("Options", "このフォルダから %n件 (%1) が完全に削除されます。反映しますか?",
                                          nullptr, translationCount(sum.items));
    return {list + question.arg(amountText(sum.bytes)), false};
}

}  // namespace kolvex
