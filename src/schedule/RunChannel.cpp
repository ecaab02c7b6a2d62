#include "schedule/RunChannel.h"

#include <QMetaObject>

namespace kolvex {

RunChannel::RunChannel(RowsHandler deliver, QObject* parent) : QObject(parent), m_deliver(std::move(deliver)) {
    m_handOver.setInterval(kHandOverMs);
    connect(&m_handOver, &QTimer::timeout, this, &RunChannel::drain);
}

void RunChannel::begin() {
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.clear();
        m_finished = false;
        m_endDelivered = false;
    }
    m_handOver.start();
}

// No event per row: the rows wait for the next hand-over.
void RunChannel::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                              bool IsDetail) {
    const QMutexLocker lock(&m_mutex);
    m_pending.append({ProcessName, ResultText, Path, IsDetail});
}

// The end is handed over at once, with the last rows.
void RunChannel::finish() {
    const QMutexLocker lock(&m_mutex);
    m_finished = true;
    QMetaObject::invokeMethod(this, &RunChannel::drain, Qt::QueuedConnection);
}

void RunChannel::drain() {
    QList<ReportedRow> rows;
    bool finished = false;
    {
        const QMutexLocker lock(&m_mutex);
        rows.swap(m_pending);
        finished = m_finished;
    }
    if (!rows.isEmpty())
        m_deliver(rows);
    if (finished && !m_endDelivered) {
        m_endDelivered = true;  // a worker that finished sends no further rows
        m_handOver.stop();
        Q_EMIT ended();
    }
}

}  // namespace kolvex
