#include "schedule/Dispatcher.h"

#include "platform/ErrorLogLabels.h"

namespace kolvex {

Dispatcher::Dispatcher(QueueModel& queue, const AppContext& context, RowsHandler deliverRows, OperationRunner runner,
                       QObject* parent)
    : QObject(parent),
      m_queue(queue),
      m_context(context),
      m_runner(std::move(runner)),
      m_deliverRows(std::move(deliverRows)),
      m_channel([this](const QList<ReportedRow>& rows) { m_deliverRows(rows, m_runInfo); }) {
    connect(&m_channel, &RunChannel::ended, this, &Dispatcher::finishRun);
}

// Normally the program has waited already (stopAndWait); the thread must not outlive its data.
Dispatcher::~Dispatcher() {
    m_stopRequested = true;
    if (m_worker.joinable())
        m_worker.join();
}

void Dispatcher::setStatusText(const QString& text) {
    if (text == m_statusText)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged(text);
}

void Dispatcher::Timer2_Timer() {
    const bool ran = m_context.errorLog.guard(ErrorLogLabel::frmMain, ErrorLogLabel::Timer2_Timer, [this] {
        if (!m_running && !m_queue.isEmpty())
            start(m_queue.head());
        if (!m_running)
            setStatusText(idleStatus());
    });
    if (!ran && !m_worker.joinable())
        m_running = false;
}

// The operation reads nothing but this context, made now: the switches as they stand, the user
// folder and the file-system service. Its rows take the entry's 情報 as the list shows it.
void Dispatcher::start(const QueueEntry& entry) {
    m_queue.markHeadRunning();
    m_running = true;
    m_runInfo = m_queue.index(0, QueueModel::InfoColumn).data().toString();
    setStatusText(operationName(entry.code) + QStringLiteral("処理を実行中です。"));
    m_runContext = std::make_unique<OperationContext>(OperationContext{
        m_context.fileSystem, m_channel, m_stopRequested, isOn(m_context.settings().system.LOG),
        isOn(m_context.settings().system.SYS_FC), m_context.userFolder, m_context.programFolder, m_context.clock.now()});
    m_channel.begin();
    m_worker = std::thread([this, code = entry.code, arguments = entry.arguments, context = m_runContext.get()] {
        try {
            m_runner(*context, code, arguments);
        } catch (...) {
            // An operation reports its own failures as rows; nothing may escape the thread.
        }
        m_channel.finish();
    });
}

void Dispatcher::finishRun() {
    if (m_worker.joinable())
        m_worker.join();
    m_runContext.reset();
    m_queue.removeHead();
    m_running = false;
    setStatusText(idleStatus());
    m_queue.markHeadRunning();  // the next entry to run
    Q_EMIT runEnded();
}

void Dispatcher::requestStop() {
    setStatusText(idleStatus());
    m_stopRequested = true;
}

void Dispatcher::clearStopRequest() { m_stopRequested = false; }

void Dispatcher::stopAndWait() {
    if (!m_worker.joinable())
        return;
    m_stopRequested = true;
    m_worker.join();
    m_channel.drain();
}

}  // namespace kolvex
