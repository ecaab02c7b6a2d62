#pragma once

#include "context/AppContext.h"
#include "log/HistoryController.h"
#include "log/ResultLogModel.h"

#include <functional>

namespace kolvex {

// The one writer of the result log. A summary row takes its 情報 cell from the queue's head
// entry, the entry whose operation reports; headInfo() throws when the queue is empty.
class ResultRecorder {
public:
    using HeadInfo = std::function<QString()>;

    ResultRecorder(ResultLogModel& log, HistoryController& history, const AppContext& context, HeadInfo headInfo)
        : m_log(log), m_history(history), m_context(context), m_headInfo(std::move(headInfo)) {}

    // Inserts the row at the top; with SYS_AUTO "1" the history file follows. A failure is
    // shown in a message box and skips the saving.
    void AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path, bool IsDetail);

private:
    ResultLogModel& m_log;
    HistoryController& m_history;
    const AppContext& m_context;
    HeadInfo m_headInfo;
};

}  // namespace kolvex
