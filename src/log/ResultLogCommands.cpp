/*
 * Reset refuses while automatic saving is on, empties the log only after a Yes, then lets the
 * history controller pick the new name.
 */
#include "log/ResultLogCommands.h"

#include "platform/ErrorLogLabels.h"
#include "platform/Translation.h"

namespace kolvex {

void ResultLogCommands::reset() {
    if (m_history.autoSaveOn()) {
        m_context.prompter.warn(HistoryController::refusedWhileAutoSaving());
        return;
    }
    if (!m_context.prompter.askYesNo(QCoreApplication::translate("History", "処理結果をリセットしますか？")))
        return;
    m_log.clear();
    m_history.resetHistoryName(ErrorLogLabel::btnNew_Click);
}

}  // namespace kolvex
