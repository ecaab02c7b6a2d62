#pragma once

#include "context/AppContext.h"
#include "log/HistoryWriter.h"
#include "log/RenderedHistory.h"
#include "log/ResultLogModel.h"
#include "platform/Translation.h"

#include <QObject>
#include <QTimer>

namespace kolvex {

// The current history file and the commands on it: Save, Save As, Open, today's file, the
// untitled state, the change of day and the automatic saving by date (SYS_AUTO "1").
//
// Automatic saving leaves the file exactly as a rewrite after every row would, but writes at
// most about once a second while rows arrive, and off the user-interface thread: the text of
// each new batch of rows is made once, and a writer thread writes the whole file.
// flushAutoSave() starts writing what is still pending (the dispatcher calls it when a run
// ends); waitForWrites() waits until the file holds it. Save, Save As and Open wait for a write
// under way before they touch files.
class HistoryController : public QObject {
    Q_OBJECT

public:
    HistoryController(ResultLogModel& log, AppContext& context, QObject* parent = nullptr);

    // The name of a log not yet saved. Save asks for a file name while the log bears it (also a
    // file saved under that name, as the name alone tells); the language stays for the session.
    static QString untitledName() { return QCoreApplication::translate("History", "無題"); }
    // Open and Reset would empty the log that today's file mirrors.
    static QString refusedWhileAutoSaving() {
        return QCoreApplication::translate("History",
                                           "履歴の自動保存機能がオンになっている場合、初期化することはできません。");
    }

    QString currentName() const { return m_context.settings().system.historyName; }
    QString currentPath() const { return m_path; }
    // "name - Kolvex"
    QString caption() const;
    bool autoSaveOn() const { return m_context.settings().system.saveHistoryByDate; }

    // File menu commands; failures go to the error log under the command's handler name.
    void save();    // 上書き保存 (btnSave1)
    void saveAs();  // 名前を付けて保存 (btnSave)
    void open();    // 開く (btnOpen)

    // Makes today's file (UserFolder/yyyymmdd.log) current and appends its rows when it exists.
    // A failed reading is logged under procedureLabel.
    void openTodayHistory(const QString& procedureLabel);
    // Untitled, or today's file while automatic saving is on.
    void resetHistoryName(const QString& procedureLabel);
    // Once a second: while automatic saving is on, a new day empties the log and opens its file.
    void checkChangeOfDay();

    // The 日付ごとに履歴を自動保存 toggle (mnuAuto).
    void setAutoSave(bool on);
    // Called after new rows were added to the log (one call for a batch).
    void rowAdded();
    void flushAutoSave();
    // Blocks until the automatic saves asked for are on the disk (or have failed and been logged).
    void waitForWrites() { m_writer.waitForWrites(); }

Q_SIGNALS:
    void captionChanged(const QString& caption);

private:
    void setName(const QString& name);
    void writeHistoryFile();
    bool chooseSavePath(const QString& caption, const QString& initialPath);
    void writeAndTakeName();
    void readHistoryFile(const QString& procedureLabel);
    void saveNow();
    void onCooldownEnded();
    void onWritten(const QString& path, bool ok);
    QString proposedPath() const;

    ResultLogModel& m_log;
    AppContext& m_context;
    QString m_path;
    QTimer m_cooldown;
    bool m_pendingRows = false;
    RenderedHistory m_text;
    HistoryWriter m_writer;
};

}  // namespace kolvex
