#include "log/ResultRecorder.h"

namespace kolvex {

ResultRow ResultRecorder::cellsOf(const ReportedRow& reported) const {
    static const QString blank(1, u' ');
    if (reported.isDetail)
        return {blank, blank, reported.resultText, blank, reported.path};
    return {m_context.clock.now().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")), reported.processName,
            reported.resultText, m_headInfo(), reported.path};
}

void ResultRecorder::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                                  bool IsDetail) {
    AppendResults({{ProcessName, ResultText, Path, IsDetail}});
}

void ResultRecorder::AppendResults(const QList<ReportedRow>& reported) {
    QList<ResultRow> rows;
    rows.reserve(reported.size());
    QList<Failure> failures;
    for (const ReportedRow& row : reported) {
        try {
            rows.append(cellsOf(row));
        } catch (const KolvexError& e) {
            failures.append(e.failure());
        }
    }
    if (!rows.isEmpty()) {
        m_log.prependRows(rows);
        m_history.rowAdded();
    }
    // A message box runs its own event loop, in which further rows may arrive: they go on top
    // of these, in order.
    for (const Failure& failure : std::as_const(failures))
        m_context.prompter.error(failure.description);
}

}  // namespace kolvex
