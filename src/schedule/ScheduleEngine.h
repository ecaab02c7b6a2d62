#pragma once

#include "log/HistoryController.h"
#include "log/ResultLogCommands.h"
#include "log/ResultLogModel.h"
#include "log/ResultRecorder.h"
#include "schedule/Dispatcher.h"
#include "schedule/QueueModel.h"
#include "schedule/Queuer.h"
#include "schedule/Scheduler.h"

#include <QObject>
#include <QTimer>

namespace kolvex {

// The scheduler, the queue with its dispatcher and the result log with its history files, driven
// by their two one-second timers. It needs no window: the main window shows its models, binds
// its menus to the commands below and shows the status texts.
class ScheduleEngine : public QObject {
    Q_OBJECT

public:
    explicit ScheduleEngine(AppContext& context, Dispatcher::OperationRunner runner = {}, QObject* parent = nullptr);
    ~ScheduleEngine() override;

    // After the settings are loaded: makes the history current (today's file with SYS_AUTO "1")
    // and starts both timers.
    void start();
    // Around the modal options dialog.
    void stopTimers();
    void startTimers();
    // The options dialog's タイマーOFF check box: the scheduler's timer without ticks, or back on.
    void setSchedulerTimerOff(bool off);
    // Before the settings are saved at exit: no more ticks, the running operation stopped and
    // waited for, its rows saved and on the disk.
    void shutdown();

    // 操作 menu: run now, stop, clear; the Delete key on the schedule list.
    void runNow(OperationCode code);
    void stopRunning() { m_dispatcher.requestStop(); }
    void clearQueue() { m_queue.clear(m_dispatcher.isRunning()); }
    bool deleteSelectedEntry() { return m_queue.deleteSelected(); }

    QueueModel& queue() { return m_queue; }
    ResultLogModel& resultLog() { return m_resultLog; }
    HistoryController& history() { return m_history; }
    ResultLogCommands& logCommands() { return m_logCommands; }
    ResultRecorder& recorder() { return m_recorder; }
    Dispatcher& dispatcher() { return m_dispatcher; }
    Scheduler& scheduler() { return m_scheduler; }
    Queuer& queuer() { return m_queuer; }

    // The dispatcher timer's tick: the dispatcher, then the change of day of the history file.
    void dispatcherTick();
    // Whether a run goes on or entries wait.
    bool busy() const { return m_dispatcher.isRunning() || !m_queue.isEmpty(); }

Q_SIGNALS:
    // A run ended that deleted or moved something: its summary row's 処理名 and 結果.
    void runActed(const QString& processName, const QString& result);

private:
    void endOfRun();

    AppContext& m_context;
    QueueModel m_queue;
    ResultLogModel m_resultLog;
    HistoryController m_history;
    ResultRecorder m_recorder;
    ResultLogCommands m_logCommands;
    Queuer m_queuer;
    Dispatcher m_dispatcher;
    Scheduler m_scheduler;
    QTimer m_schedulerTimer;   // scheduler
    QTimer m_dispatcherTimer;  // dispatcher
    bool m_schedulerOff = false;
    ReportedRow m_lastSummary;  // the last row of the running operation that is no detail row
};

}  // namespace kolvex
