/*
 * Owns and wires the scheduling parts, and its two one-second timers drive them. The scheduler
 * timer queues due registrations, and the dispatcher timer runs queue entries and checks the
 * history file's change of day. The dispatcher hands each batch of rows to the recorder, and the
 * engine keeps the last summary row among them. At a run's end the engine saves the history, then
 * reports that summary if the run acted on items.
 */
#include "schedule/ScheduleEngine.h"

#include "operations/Operations.h"
#include "platform/ErrorLogLabels.h"

namespace kolvex {

ScheduleEngine::ScheduleEngine(AppContext& context, Dispatcher::OperationRunner runner, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_history(m_resultLog, context),
      m_recorder(m_resultLog, m_history, context),
      m_logCommands(m_resultLog, m_history, context),
      m_queuer(m_queue, context),
      m_dispatcher(
          m_queue, context,
          [this](const QList<ReportedRow>& rows, const QString& info) {
              m_recorder.appendRows(rows, info);
              // Searching from the end finds the batch's last summary row, so a later batch
              // overrides an earlier one within the same run.
              for (auto row = rows.crbegin(); row != rows.crend(); ++row)
                  if (!row->isDetail) {
                      m_lastSummary = *row;
                      break;
                  }
          },
          runner ? std::move(runner) : Dispatcher::OperationRunner(runOperation)),
      m_scheduler(m_queuer, context) {
    m_schedulerTimer.setInterval(1000);
    m_dispatcherTimer.setInterval(1000);
    connect(&m_schedulerTimer, &QTimer::timeout, &m_scheduler, &Scheduler::tick);
    connect(&m_dispatcherTimer, &QTimer::timeout, this, &ScheduleEngine::dispatcherTick);
    // Connected before endOfRun, so Qt calls the auto-save first at each run's end.
    connect(&m_dispatcher, &Dispatcher::runEnded, &m_history, &HistoryController::flushAutoSave);
    connect(&m_dispatcher, &Dispatcher::runEnded, this, &ScheduleEngine::endOfRun);
}

void ScheduleEngine::endOfRun() {
    // Cleared here so a run that reports no summary row cannot report the previous run's one.
    const ReportedRow summary = std::exchange(m_lastSummary, {});
    if (m_dispatcher.itemsDone() > 0 && !summary.resultText.isEmpty())
        Q_EMIT runActed(summary.processName, summary.resultText);
}

ScheduleEngine::~ScheduleEngine() = default;

void ScheduleEngine::start() {
    m_history.resetHistoryName(ErrorLogLabel::Form_Load);
    startTimers();
}

void ScheduleEngine::stopTimers() {
    m_schedulerTimer.stop();
    m_dispatcherTimer.stop();
}

void ScheduleEngine::startTimers() {
    if (!m_schedulerOff)
        m_schedulerTimer.start();
    m_dispatcherTimer.start();
}

void ScheduleEngine::setSchedulerTimerOff(bool off) {
    m_schedulerOff = off;
    if (off)
        m_schedulerTimer.stop();
    else if (m_dispatcherTimer.isActive())
        m_schedulerTimer.start();
}

void ScheduleEngine::shutdown() {
    // The timers stop first so that no tick queues or starts a run while the running one is waited
    // for, and the rows are saved only after it has ended.
    stopTimers();
    m_dispatcher.stopAndWait();
    m_history.flushAutoSave();
    m_history.waitForWrites();
}

void ScheduleEngine::runNow(OperationCode code) {
    // A stop requested earlier would otherwise cut short the runs queued here.
    m_dispatcher.clearStopRequest();
    m_queuer.queueAllOf(code);
}

void ScheduleEngine::dispatcherTick() {
    m_dispatcher.tick();
    m_history.checkChangeOfDay();
}

}  // namespace kolvex
