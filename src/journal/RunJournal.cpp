/*
 * record() queues actions under the mutex and starts the writer thread with the first one. The
 * writer wakes after kBatchMs, or sooner when kBatchSize items wait or finish() is called. It
 * takes the whole queue and writes it on its own JournalStore, creating the run row with the first
 * batch. finish() sets m_finishing, wakes the writer and joins it; the destructor calls finish().
 */
#include "journal/RunJournal.h"

#include "journal/JournalStore.h"

#include <atomic>
#include <chrono>

namespace kolvex {
namespace {

// Old runs are pruned once per process, when a journal is first written.
std::atomic<bool> g_pruned{false};

}  // namespace

RunJournal::RunJournal(QString userFolder, QDateTime started, QString code, QString folder, FailureHandler failed)
    : m_userFolder(std::move(userFolder)),
      m_started(std::move(started)),
      m_code(std::move(code)),
      m_folder(std::move(folder)),
      m_failed(std::move(failed)) {}

RunJournal::~RunJournal() {
    finish();
}

void RunJournal::record(const JournaledAction& action) {
    std::lock_guard lock(m_mutex);
    m_pending.append(action);
    if (!m_writer.joinable() && !m_finishing)
        m_writer = std::thread([this] { write(); });
    else if (m_pending.size() >= kBatchSize)
        m_wake.notify_one();
}

void RunJournal::finish() {
    {
        std::lock_guard lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_one();
    if (m_writer.joinable())
        m_writer.join();
}

std::optional<qint64> RunJournal::runId() const {
    std::lock_guard lock(m_mutex);
    return m_runId;
}

// The handler runs outside the lock and on the writer thread, so it may call runId() without
// deadlocking.
void RunJournal::reportFailure(const QString& error) {
    {
        std::lock_guard lock(m_mutex);
        if (m_failureReported)
            return;
        m_failureReported = true;
    }
    if (m_failed)
        m_failed(error);
}

// The writing thread: its own connection, one transaction per batch.
void RunJournal::write() {
    // The store is made here because its connection belongs to the thread that made it. exchange()
    // lets only the first writer of the process prune, even if that prune fails.
    JournalStore store(m_userFolder);
    if (!store.isOpen())
        reportFailure(store.lastError());
    else if (!g_pruned.exchange(true))
        store.prune(QDateTime::currentDateTime());
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait_for(lock, std::chrono::milliseconds(kBatchMs),
                        [this] { return m_finishing || m_pending.size() >= kBatchSize; });
        const QList<JournaledAction> batch = std::exchange(m_pending, {});
        const bool last = m_finishing;
        const std::optional<qint64> run = m_runId;
        // Unlocked while writing, so record() is never held up by the disk.
        lock.unlock();
        if (!batch.isEmpty() && store.isOpen()) {
            bool written = false;
            if (run) {
                written = store.addItems(*run, batch);
            } else if (const std::optional<qint64> added = store.addRun(m_started, m_code, m_folder, batch)) {
                written = true;
                std::lock_guard guard(m_mutex);
                m_runId = added;
            }
            if (!written)
                reportFailure(store.lastError());
        }
        lock.lock();
        // Items recorded during the last write cause another round before the thread ends.
        if (last && m_pending.isEmpty())
            return;
    }
}

}  // namespace kolvex
