/*
 * Serves a job queue, guarded by one mutex, with a thread started in the constructor; m_thread is
 * declared last, so the members work() uses exist before it runs. Each job is written with the
 * mutex released, and one queued reportResults is posted for all results gathered until it runs.
 * waitForWrites waits for an empty queue and no write under way, then reports on the caller's
 * thread. The destructor lets the worker drain the queue before joining it.
 */
#include "log/HistoryWriter.h"

#include "platform/FileWriting.h"

namespace kolvex {

HistoryWriter::HistoryWriter(QObject* parent) : QObject(parent), m_thread([this] { work(); }) {}

HistoryWriter::~HistoryWriter() {
    {
        const QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_changed.wakeAll();
    }
    m_thread.join();
}

void HistoryWriter::write(const QString& path, const QList<QByteArray>& pieces) {
    const QMutexLocker lock(&m_mutex);
    // Only the last queued job is compared, so a job behind one for another file is not merged.
    if (!m_jobs.isEmpty() && m_jobs.last().path == path)
        m_jobs.last().pieces = pieces;
    else
        m_jobs.append({path, pieces});
    m_changed.wakeAll();
}

void HistoryWriter::waitForWrites() {
    {
        QMutexLocker lock(&m_mutex);
        while (!m_jobs.isEmpty() || m_writing) m_changed.wait(&m_mutex);
    }
    reportResults();
}

void HistoryWriter::work() {
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_jobs.isEmpty() && !m_stopping) m_changed.wait(&m_mutex);
        if (m_jobs.isEmpty())
            return;  // stopping, and every write done
        Job job = m_jobs.takeFirst();
        m_writing = true;
        lock.unlock();

        const bool ok = writeFileAtomically(job.path, job.pieces);
        job.pieces = {};

        lock.relock();
        m_writing = false;
        m_results.append({job.path, ok});
        if (!m_reportPosted) {
            m_reportPosted = true;
            QMetaObject::invokeMethod(this, &HistoryWriter::reportResults, Qt::QueuedConnection);
        }
        m_changed.wakeAll();
    }
}

void HistoryWriter::reportResults() {
    QList<Result> results;
    {
        const QMutexLocker lock(&m_mutex);
        results.swap(m_results);
        m_reportPosted = false;
    }
    for (const Result& result : std::as_const(results)) Q_EMIT written(result.path, result.ok);
}

}  // namespace kolvex
