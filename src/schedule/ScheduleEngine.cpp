#include "schedule/ScheduleEngine.h"

#include "operations/Operations.h"

namespace kolvex {

ScheduleEngine::ScheduleEngine(const AppContext& context, Dispatcher::OperationRunner runner, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_history(m_resultLog, context),
      m_recorder(m_resultLog, m_history, context, [this] { return m_queue.head().info; }),
      m_logCommands(m_resultLog, m_history, context),
      m_queuer(m_queue, context),
      m_dispatcher(
          m_queue, context,
          [this](const QList<ReportedRow>& rows) { m_recorder.AppendResults(rows); },
          runner ? std::move(runner) : Dispatcher::OperationRunner(runQueuedOperation)),
      m_scheduler(m_queuer, context) {
    m_timer1.setInterval(1000);
    m_timer2.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, &m_scheduler, &Scheduler::Timer1_Timer);
    connect(&m_timer2, &QTimer::timeout, this, &ScheduleEngine::dispatcherTick);
    connect(&m_dispatcher, &Dispatcher::runEnded, &m_history, &HistoryController::flushAutoSave);
}

ScheduleEngine::~ScheduleEngine() = default;

void ScheduleEngine::start() {
    m_history.ResetHistoryName(QStringLiteral("Form_Load"));
    startTimers();
}

void ScheduleEngine::stopTimers() {
    m_timer1.stop();
    m_timer2.stop();
}

void ScheduleEngine::startTimers() {
    if (!m_schedulerOff)
        m_timer1.start();
    m_timer2.start();
}

void ScheduleEngine::setSchedulerTimerOff(bool off) {
    m_schedulerOff = off;
    if (off)
        m_timer1.stop();
    else if (m_timer2.isActive())
        m_timer1.start();
}

void ScheduleEngine::shutdown() {
    stopTimers();
    m_dispatcher.stopAndWait();
    m_history.flushAutoSave();
    m_history.waitForWrites();
}

void ScheduleEngine::runNow(OperationCode code) {
    m_dispatcher.S_CheckSyori();
    m_queuer.S_SetList(operationName(code));
}

void ScheduleEngine::dispatcherTick() {
    m_dispatcher.Timer2_Timer();
    m_history.checkChangeOfDay();
}

}  // namespace kolvex
