#pragma once

#include "operations/OperationContext.h"
#include "schedule/QueueModel.h"
#include "schedule/RunChannel.h"
#include "settings/AppContext.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace kolvex {

// Runs the queue's head entry, one at a time, on a worker thread. The entry stays the head while
// its operation runs; its rows reach the result log on this thread, in order; when the worker
// reports the end the entry is removed and the next head is marked 実行中.
class Dispatcher : public QObject {
    Q_OBJECT

public:
    // Runs the operation an entry names with its five values; false for an unknown name.
    using OperationRunner =
        std::function<bool(const OperationContext&, const QString& operationName, const QStringList& values)>;

    Dispatcher(QueueModel& queue, const AppContext& context, RunChannel::RowsHandler deliverRows,
               OperationRunner runner, QObject* parent = nullptr);
    ~Dispatcher() override;

    // The dispatcher tick: starts the head entry's operation when none runs.
    void Timer2_Timer();

    bool OperationRunning() const { return m_running; }
    bool stopRequested() const { return m_stopRequested; }
    QString statusText() const { return m_statusText; }

    // 実行中の処理を終了: asks the running operation to stop at its next check point.
    void requestStop();
    // Clears a stop request left over; called before a run-now command queues.
    bool S_CheckSyori();
    // On exit: asks the running operation to stop and waits until it returned and its rows
    // were delivered.
    void stopAndWait();

    static QString idleStatus() { return QStringLiteral("処理実行待ちです。"); }

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void runEnded();

private:
    void start(const QueueEntry& entry);
    void finishRun();
    void setStatusText(const QString& text);

    QueueModel& m_queue;
    const AppContext& m_context;
    OperationRunner m_runner;
    RunChannel m_channel;
    std::atomic<bool> m_stopRequested{false};
    std::unique_ptr<OperationContext> m_runContext;
    std::thread m_worker;
    bool m_running = false;
    QString m_statusText = idleStatus();
};

}  // namespace kolvex
