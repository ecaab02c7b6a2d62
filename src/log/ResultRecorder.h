#pragma once

#include "context/AppContext.h"
#include "log/HistoryController.h"
#include "log/ResultLogModel.h"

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

// The one writer of the result log.
class ResultRecorder {
public:
    ResultRecorder(ResultLogModel& log, HistoryController& history, const AppContext& context)
        : m_log(log), m_history(history), m_context(context) {}

    // Inserts the row at the top; with daily history files on, the history file follows. A
    // summary row (not a detail row) shows the time, the operation and `info`, the 情報 of the
    // queued entry whose run reports it.
    void appendRow(const QString& processName, const QString& resultText, const QString& path, bool isDetail,
                   const QString& info);
    // The same for rows in the order they were reported, all from runs of one entry: inserted
    // together (the last on top) and saved once.
    void appendRows(const QList<ReportedRow>& reported, const QString& info);

private:
    ResultLogModel& m_log;
    HistoryController& m_history;
    const AppContext& m_context;
};

}  // namespace kolvex
