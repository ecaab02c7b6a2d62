#include "schedule/Dispatcher.h"

#include "platform/ErrorLogLabels.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Translation.h"

#include <climits>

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

QString Dispatcher::runningStatus(const QString& operationName, const QString& folder, qint64 items,
                                  qint64 elapsedSecs) {
    const qint64 hours = elapsedSecs / 3600;
    const QChar zero(u'0');
    const QString elapsed = hours > 0
                                ? QStringLiteral("%1:%2:%3")
                                      .arg(hours)
                                      .arg(elapsedSecs / 60 % 60, 2, 10, zero)
                                      .arg(elapsedSecs % 60, 2, 10, zero)
                                : QStringLiteral("%1:%2").arg(elapsedSecs / 60).arg(elapsedSecs % 60, 2, 10, zero);
    const int count = int(std::min<qint64>(items, INT_MAX));
    // One arg() for all the pieces: a folder name holding "%3" stays as it is.
    //: %1 operation, %2 folder, %n items done, %3 time since the start
    return QCoreApplication::translate("StatusBar", "%1処理を実行中です。（%2　%n件　%3）", nullptr, count)
        .arg(operationName, folder, elapsed);
}

void Dispatcher::showProgress() {
    const qint64 elapsed = std::max<qint64>(0, m_runStarted.secsTo(m_context.clock.now()));
    setStatusText(runningStatus(m_runName, m_runFolder, m_itemsDone.load(std::memory_order_relaxed), elapsed));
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
    m_runName = operationName(entry.code);
    setStatusText(QCoreApplication::translate("StatusBar", "%1処理を実行中です。").arg(m_runName));
    m_itemsDone = 0;
    m_runStarted = m_context.clock.now();
    m_runFolder = readableName(lastPathPart(entry.folder()));
    m_progressTimer.start();
    m_runContext = std::make_unique<OperationContext>(
        OperationContext{m_context.fileSystem, m_channel, m_stopRequested, isOn(m_context.settings().system.LOG),
                         isOn(m_context.settings().system.SYS_FC), m_context.userFolder, m_runStarted, &m_itemsDone,
                         &m_exiting, entry.registeredFolder, entry.folderState});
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
    m_progressTimer.stop();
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
