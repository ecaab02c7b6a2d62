#include "schedule/RunChannel.h"

#include <QMetaObject>

namespace kolvex {

void RunChannel::begin() {
    const QMutexLocker lock(&m_mutex);
    m_pending.clear();
    m_finished = false;
    m_endDelivered = false;
}

void RunChannel::postDrainLocked() {
    if (m_drainPosted)
        return;
    m_drainPosted = true;
    QMetaObject::invokeMethod(this, &RunChannel::drain, Qt::QueuedConnection);
}

void RunChannel::AppendResult(const QString& ProcessName, const QString& ResultText, const QString& Path,
                              bool IsDetail) {
    const QMutexLocker lock(&m_mutex);
    m_pending.append({ProcessName, ResultText, Path, IsDetail});
    postDrainLocked();
}

void RunChannel::finish() {
    const QMutexLocker lock(&m_mutex);
    m_finished = true;
    postDrainLocked();
}

void RunChannel::drain() {
    QList<ReportedRow> rows;
    bool finished = false;
    {
        const QMutexLocker lock(&m_mutex);
        rows.swap(m_pending);
        finished = m_finished;
        m_drainPosted = false;
    }
    for (const ReportedRow& row : rows)
        m_deliver(row);
    if (finished && !m_endDelivered) {
        m_endDelivered = true;  // a worker that finished sends no further rows
        Q_EMIT ended();
    }
}

}  // namespace kolvex
