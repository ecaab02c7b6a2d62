/*
 * Turns rows that operations report into the five cells of the result log, hands the whole batch
 * to the log model in one call, then tells the history controller once per batch.
 */
#include "log/ResultRecorder.h"

namespace kolvex {

void ResultRecorder::appendRow(const QString& processName, const QString& resultText, const QString& path,
                               bool isDetail, const QString& info) {
    appendRows({{processName, resultText, path, isDetail}}, info);
}

void ResultRecorder::appendRows(const QList<ReportedRow>& reported, const QString& info) {
    if (reported.isEmpty())
        return;
    static const QString blank(1, u' ');  // shared by every detail row
    QList<ResultRow> rows;
    rows.reserve(reported.size());
    for (const ReportedRow& row : reported) {
        // A detail row keeps only its result and path, with blanks elsewhere; a summary row gets a
        // time stamp read from the clock for that row, its process name and the entry's info.
        if (row.isDetail)
            rows.append({blank, blank, row.resultText, blank, row.path});
        else
            rows.append({stampText(m_context.clock.now()), row.processName, row.resultText, info, row.path});
    }
    m_log.prependRows(rows);
    m_history.rowAdded();
}

}  // namespace kolvex
