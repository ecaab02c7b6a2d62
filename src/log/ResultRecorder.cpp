#include "log/ResultRecorder.h"

namespace kolvex {

void ResultRecorder::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                                  bool IsDetail) {
    const QString blank(1, u' ');
    try {
        ResultRow row{blank, blank, ResultText, blank, Path};
        if (!IsDetail) {
            row.time = stampText(m_context.clock.now());
            row.name = ProcessName;
            row.info = m_headInfo();
        }
        m_log.prependRow(row);
        m_history.rowAdded();
    } catch (const KolvexError& e) {
        m_context.prompter.error(e.failure().description);
    }
}

}  // namespace kolvex
