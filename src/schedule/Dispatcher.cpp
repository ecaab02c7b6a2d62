#include "schedule/Dispatcher.h"

namespace kolvex {

Dispatcher::Dispatcher(QueueModel& queue, const AppContext& context, RunChannel::RowsHandler deliverRows,
                       OperationRunner runner, QObject* parent)
    : QObject(parent), m_queue(queue), m_context(context), m_runner(std::move(runner)), m_channel(std::move(deliverRows)) {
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
    const bool ran = m_context.errorLog.guard(QStringLiteral("frmMain"), QStringLiteral("Timer2_Timer"), [this] {
        if (!m_running && !m_queue.isEmpty())
            start(m_queue.head());
        if (!m_running)
            setStatusText(idleStatus());
    });
    if (!ran && !m_worker.joinable())
        m_running = false;
}

// The operation reads nothing but this context, made now: the switches as they stand, the user
// folder and the file-system service.
void Dispatcher::start(const QueueEntry& entry) {
    m_queue.markHeadRunning();
    m_running = true;
    setStatusText(entry.name + QStringLiteral("処理を実行中です。"));
    m_runContext = std::make_unique<OperationContext>(OperationContext{
        m_context.fileSystem, m_channel, m_stopRequested, isOn(m_context.settings.system.LOG),
        isOn(m_context.settings.system.SYS_FC), m_context.userFolder, m_context.programFolder, m_context.clock.now()});
    m_channel.begin();
    m_worker = std::thread([this, name = entry.name, values = entry.values, context = m_runContext.get()] {
        try {
            m_runner(*context, name, values);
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

bool Dispatcher::S_CheckSyori() {
    m_stopRequested = false;
    return false;
}

void Dispatcher::stopAndWait() {
    if (!m_worker.joinable())
        return;
    m_stopRequested = true;
    m_worker.join();
    m_channel.drain();
}

}  // namespace kolvex
