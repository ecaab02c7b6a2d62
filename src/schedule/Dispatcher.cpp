#include "schedule/Dispatcher.h"

#include "platform/ErrorLogLabels.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Translation.h"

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
    m_progressTimer.setInterval(250);
    connect(&m_progressTimer, &QTimer::timeout, this, &Dispatcher::showProgress);
}

QString Dispatcher::batchProgress(qsizetype ended, qsizetype queued) {
    return QCoreApplication::translate("StatusBar", "%1/%nフォルダ完了", nullptr, translationCount(queued)).arg(ended);
}

QString Dispatcher::batchStatus(const QString& operationName, const QString& progress) {
    return QCoreApplication::translate("StatusBar", "%1処理を実行中です。（%2）").arg(operationName, progress);
}

QString Dispatcher::currentBatchProgress() const {
    const qsizetype queued = m_batchEnded + m_queue.batchCount(m_batch);
    return queued > 1 ? batchProgress(m_batchEnded, queued) : QString();
}

QString Dispatcher::runningStatus(const QString& operationName, const QString& folder, qint64 items, qint64 elapsedSecs,
                                  const QString& progress) {
    const qint64 hours = elapsedSecs / 3600;
    const QChar zero(u'0');
    const QString elapsed = hours > 0
                                ? QStringLiteral("%1:%2:%3")
                                      .arg(hours)
                                      .arg(elapsedSecs / 60 % 60, 2, 10, zero)
                                      .arg(elapsedSecs % 60, 2, 10, zero)
                                : QStringLiteral("%1:%2").arg(elapsedSecs / 60).arg(elapsedSecs % 60, 2, 10, zero);
    const int count = translationCount(items);
    // One arg() for all the pieces: a folder name holding "%3" stays as it is.
    if (progress.isEmpty()) {
        //: %1 operation, %2 folder, %n items done, %3 time since the start
        return QCoreApplication::translate("StatusBar", "%1処理を実行中です。（%2　%n件　%3）", nullptr, count)
            .arg(operationName, folder, elapsed);
    }
    //: %1 operation, %2 the registration's progress, %3 folder, %n items done, %4 time since the start
    return QCoreApplication::translate("StatusBar", "%1処理を実行中です。（%2　%3　%n件　%4）", nullptr, count)
        .arg(operationName, progress, folder, elapsed);
}

void Dispatcher::showProgress() {
    const qint64 elapsed = std::max<qint64>(0, m_runStarted.secsTo(m_context.clock.now()));
    setStatusText(runningStatus(m_runName, m_runFolder, m_itemsDone.load(std::memory_order_relaxed), elapsed,
                                currentBatchProgress()));
}

// Normally the program has waited already (stopAndWait); the thread must not outlive its data.
Dispatcher::~Dispatcher() {
    m_exiting = true;
    if (m_worker.joinable())
        m_worker.join();
}

void Dispatcher::setStatusText(const QString& text) {
    if (text == m_statusText)
        return;
    m_statusText = text;
    Q_EMIT statusTextChanged(text);
}

void Dispatcher::tick() {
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
// folder and the file-system service. Its rows take the entry's 情報 as the list shows it. What it
// trashes, moves or deletes is journaled; a journal that cannot be written is an error-log line.
void Dispatcher::start(const QueueEntry& entry) {
    m_queue.markHeadRunning();
    m_runInfo = m_queue.index(0, QueueModel::InfoColumn).data().toString();
    if (entry.batch != m_batch) {
        m_batch = entry.batch;
        m_batchEnded = 0;
    }
    const ErrorLog& errorLog = m_context.errorLog;
    m_journal = std::make_unique<RunJournal>(m_context.userFolder, m_context.clock.now(), codeText(entry.code),
                                             withoutTrailingSlash(entry.folder()), [&errorLog](const QString&) {
                                                 errorLog.write(ErrorLogLabel::frmMain, ErrorLogLabel::S_WriteJournal,
                                                                failureOf(FailureKind::DeviceIo));
                                             });
    startWorker(operationName(entry.code), entry.folder(), entry.registeredFolder, entry.folderState,
                [this, code = entry.code, arguments = entry.arguments](const OperationContext& context) {
                    m_runner(context, code, arguments);
                });
}

bool Dispatcher::startUndo(const UndoRequest& request) {
    if (m_running)
        return false;
    m_runInfo.clear();
    m_undoing = true;
    startWorker(QCoreApplication::translate("Results", kUndoProcessName), request.folder, {}, {},
                [request](const OperationContext& context) { S_Undo(context, request); });
    return true;
}

void Dispatcher::startWorker(const QString& name, const QString& folder, const QString& registeredFolder,
                             const ItemState& folderState, std::function<void(const OperationContext&)> job) {
    m_running = true;
    m_runName = name;
    // An undo is no entry of the queue: it shows no registration's progress.
    const QString progress = m_undoing ? QString() : currentBatchProgress();
    setStatusText(progress.isEmpty() ? QCoreApplication::translate("StatusBar", "%1処理を実行中です。").arg(m_runName)
                                     : batchStatus(m_runName, progress));
    m_itemsDone = 0;
    m_runStarted = m_context.clock.now();
    m_runFolder = readableName(lastPathPart(folder));
    m_progressTimer.start();
    m_runContext = std::make_unique<OperationContext>(
        OperationContext{m_context.fileSystem, m_channel, m_stopRequested, m_context.settings().system.logOnlyDeleted,
                         m_context.settings().system.logEachItem, m_context.userFolder, m_runStarted, &m_itemsDone,
                         &m_exiting, registeredFolder, folderState, m_journal.get()});
    m_channel.begin();
    m_worker = std::thread([this, job = std::move(job), context = m_runContext.get(), journal = m_journal.get()] {
        try {
            job(*context);
        } catch (...) {
            // An operation reports its own failures as rows; nothing may escape the thread.
        }
        // The run's items are in the journal before its end is reported, so that it can be undone.
        if (journal)
            journal->finish();
        m_channel.finish();
    });
}

void Dispatcher::finishRun() {
    m_progressTimer.stop();
    if (m_worker.joinable())
        m_worker.join();
    m_runContext.reset();
    m_journal.reset();
    // An undo is no entry of the queue and no part of a registration's progress.
    if (!std::exchange(m_undoing, false)) {
        m_queue.removeHead();
        ++m_batchEnded;
    }
    m_running = false;
    // Until the registration's last entry has ended, the status tells how far it is.
    const QString progress = m_queue.batchCount(m_batch) > 0 ? currentBatchProgress() : QString();
    setStatusText(progress.isEmpty() ? idleStatus() : batchStatus(m_runName, progress));
    m_queue.markHeadRunning();  // the next entry to run
    Q_EMIT runEnded();
}

void Dispatcher::requestStop() {
    m_progressTimer.stop();
    setStatusText(idleStatus());
    m_stopRequested = true;
}

void Dispatcher::clearStopRequest() {
    m_stopRequested = false;
}

void Dispatcher::stopAndWait() {
    m_exiting = true;
    if (!m_worker.joinable())
        return;
    m_worker.join();
    m_channel.drain();
}

}  // namespace kolvex
