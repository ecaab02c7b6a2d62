#pragma once

#include "log/HistoryController.h"
#include "log/ResultLogModel.h"
#include "settings/AppContext.h"

#include <functional>

namespace kolvex {

// A row as an operation reports it, before it is given its cells.
struct ReportedRow {
    QString processName;
    QString resultText;
    QString path;
    bool isDetail = false;
};

}  // namespace kolvex

Q_DECLARE_TYPEINFO(kolvex::ReportedRow, Q_RELOCATABLE_TYPE);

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
    // The same for rows in the order they were reported, inserted together (the last on top)
    // and saved once. A row that fails is left out and its failure shown once the others are in.
    void AppendResults(const QList<ReportedRow>& reported);

private:
    ResultRow cellsOf(const ReportedRow& reported) const;

    ResultLogModel& m_log;
    HistoryController& m_history;
    const AppContext& m_context;
    HeadInfo m_headInfo;
};

}  // namespace kolvex
