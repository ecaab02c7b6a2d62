#pragma once

#include "context/AppContext.h"
#include "log/HistoryController.h"
#include "log/ResultLogModel.h"

namespace kolvex {

// The Tools menu's log toggles and the File menu's 新規 (Reset). The toggles change the settings
// in memory; the file gets them when the program ends.
class ResultLogCommands {
public:
    ResultLogCommands(ResultLogModel& log, HistoryController& history, AppContext& context)
        : m_log(log), m_history(history), m_context(context) {}

    // 削除した項目のみ履歴に出力 (btnLog, LOG)
    void setLogOnlyDeleted(bool on) { m_context.settings().system.logOnlyDeleted = on; }
    // 削除・転送したファイル名を確認する (mnuFileName, SYS_FC)
    void setReportEachItem(bool on) { m_context.settings().system.logEachItem = on; }
    // 日付ごとに履歴を自動保存 (mnuAuto, SYS_AUTO)
    void setAutoSave(bool on) { m_history.setAutoSave(on); }

    // Empties the log after asking, and makes it untitled; refused while automatic saving is on.
    void reset();

private:
    ResultLogModel& m_log;
    HistoryController& m_history;
    AppContext& m_context;
};

}  // namespace kolvex
