#include "log/ResultRecorder.h"

namespace kolvex {

void ResultRecorder::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                                  bool IsDetail, const QString& Info) {
    const QString blank(1, u' ');
    ResultRow row{blank, blank, ResultText, blank, Path};
    if (!IsDetail) {
        row.time = stampText(m_context.clock.now());
        row.name = ProcessName;
        row.info = Info;
    }
    m_log.prependRow(row);
    m_history.rowAdded();
}

}  // namespace kolvex
