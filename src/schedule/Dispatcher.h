#pragma once

#include "context/AppContext.h"
#include "journal/RunJournal.h"
#include "journal/Undo.h"
#include "operations/OperationContext.h"
#include "platform/Translation.h"
#include "schedule/QueueModel.h"
#include "schedule/RunChannel.h"

#include <QObject>
#include <QTimer>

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
    // Runs an entry's operation with its arguments; false when they do not fit the operation.
    using OperationRunner = std::function<bool(const OperationContext&, OperationCode, const OperationArguments&)>;
    // Takes the rows the running operation reported since the last hand-over, in order, with
    // the 情報 text of the entry it runs for.
    using RowsHandler = std::function<void(const QList<ReportedRow>& rows, const QString& info)>;

    Dispatcher(QueueModel& queue, const AppContext& context, RowsHandler deliverRows, OperationRunner runner,
               QObject* parent = nullptr);
    ~Dispatcher() override;

    // The dispatcher tick: starts the head entry's operation when none runs.
    void tick();

    bool isRunning() const { return m_running; }
    // A stop the user asked for and the running operation has not taken yet, or the program exiting.
    bool stopRequested() const { return m_stopRequested || m_exiting; }
    QString statusText() const { return m_statusText; }
    // The items the running operation, or the one that ran last, deleted or moved.
    qint64 itemsDone() const { return m_itemsDone.load(std::memory_order_relaxed); }

    // 元に戻す: brings back what the journal records for the request on the worker thread, as an
    // operation runs, with its rows, progress and stop. False while an operation runs.
    bool startUndo(const UndoRequest& request);

    // 実行中の処理を終了: asks the running operation to stop at its next check point.
    void requestStop();
    // Clears a stop request left over; called before a run-now command queues.
    void clearStopRequest();
    // On exit: asks the running operation to stop and waits until it returned and its rows
    // were delivered.
    void stopAndWait();

    static QString idleStatus() { return QCoreApplication::translate("StatusBar", "処理実行待ちです。"); }
    // While a run goes on, a few times a second: the operation, the name of its folder, the items
    // deleted or moved so far and the time since it started. While the entries of one
    // registration run one after another, also how many of them have ended of all it queued.
    static QString runningStatus(const QString& operationName, const QString& folder, qint64 items, qint64 elapsedSecs,
                                 const QString& batchProgress = {});
    // The status between two entries of one registration, and the progress part of the above.
    static QString batchStatus(const QString& operationName, const QString& batchProgress);
    static QString batchProgress(qsizetype ended, qsizetype queued);

Q_SIGNALS:
    void statusTextChanged(const QString& text);
    void runEnded();

private:
    void start(const QueueEntry& entry);
    // Starts `job` on the worker with a context made now, showing `name` and `folder` while it runs.
    void startWorker(const QString& name, const QString& folder, const QString& registeredFolder,
                     const ItemState& folderState, std::function<void(const OperationContext&)> job);
    void finishRun();
    void setStatusText(const QString& text);
    void showProgress();
    // The progress of the running entry's registration; empty for a registration of one entry.
    QString currentBatchProgress() const;

    QueueModel& m_queue;
    const AppContext& m_context;
    OperationRunner m_runner;
    RowsHandler m_deliverRows;
    QString m_runInfo;  // the running entry's 情報, handed on with each of its rows
    RunChannel m_channel;
    std::atomic<bool> m_stopRequested{false};
    // Set once on exit and never cleared: an operation that starts after it, or that took a stop
    // request before it, still stops at its next check point.
    std::atomic<bool> m_exiting{false};
    // Counted by the running operation, read by the progress timer: nothing else is shared.
    std::atomic<qint64> m_itemsDone{0};
    QTimer m_progressTimer;
    QDateTime m_runStarted;
    QString m_runName;
    QString m_runFolder;
    quint64 m_batch = 0;         // the batch of the running entry, or of the one that ran last
    qsizetype m_batchEnded = 0;  // its entries that have ended
    std::unique_ptr<OperationContext> m_runContext;
    std::unique_ptr<RunJournal> m_journal;  // the running operation's; none for an undo
    bool m_undoing = false;                 // the worker brings items back; no queue entry runs
    std::thread m_worker;
    bool m_running = false;
    QString m_statusText = idleStatus();
};

}  // namespace kolvex
