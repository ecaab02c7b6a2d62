#include "log/ResultRecorder.h"

namespace kolvex {

void ResultRecorder::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                                  bool IsDetail, const QString& Info) {
    appendRows({{ProcessName, ResultText, Path, IsDetail}}, Info);
}

void ResultRecorder::appendRows(const QList<ReportedRow>& reported, const QString& Info) {
    if (reported.isEmpty())
        return;
    static const QString blank(1, u' ');  // shared by every detail row
    QList<ResultRow> rows;
    rows.reserve(reported.size());
    for (const ReportedRow& row : reported) {
        if (row.isDetail)
            rows.append({blank, blank, row.resultText, blank, row.path});
        else
            rows.append({stampText(m_context.clock.now()), row.processName, row.resultText, Info, row.path});
    }
    m_log.prependRows(rows);
    m_history.rowAdded();
}

}  // namespace kolvex
