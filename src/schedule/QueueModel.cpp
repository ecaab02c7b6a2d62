#include "schedule/QueueModel.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"

namespace kolvex {

QString waitingState() { return QStringLiteral("処理待ち"); }
QString runningState() { return QStringLiteral("実行中"); }

QueueModel::QueueModel(QObject* parent)
    : TextTableModel({QStringLiteral("日時"), QStringLiteral("処理名"), QStringLiteral("状態"), QStringLiteral("情報"),
                      QStringLiteral("パス")},
                     parent) {}

QString QueueModel::cell(int row, int column) const {
    const QueueEntry& entry = m_entries.at(row);
    switch (column) {
    case TimeColumn: return entry.added;
    case NameColumn: return entry.name;
    case StateColumn: return entry.state;
    case InfoColumn: return entry.info;
    default: return readableName(entry.shownPath());
    }
}

const QueueEntry& QueueModel::head() const {
    if (m_entries.isEmpty())
        throw KolvexError(FailureKind::OutOfRange);
    return m_entries.first();
}

void QueueModel::append(const QList<QueueEntry>& entries) {
    if (entries.isEmpty())
        return;
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + entries.size() - 1));
    m_entries.append(entries);
    endInsertRows();
}

void QueueModel::markHeadRunning() {
    if (m_entries.isEmpty() || m_entries.first().state == runningState())
        return;
    m_entries.first().state = runningState();
    Q_EMIT dataChanged(index(0, StateColumn), index(0, StateColumn));
}

void QueueModel::removeHead() { removeEntries(0, m_entries.isEmpty() ? 0 : 1); }

void QueueModel::clear(bool keepHead) {
    const int first = keepHead ? 1 : 0;
    removeEntries(first, int(m_entries.size()) - first);
}

void QueueModel::setSelectedQueueIndex(int position) {
    if (position == m_selected)
        return;
    m_selected = position;
    Q_EMIT selectedQueueIndexChanged(position);
}

bool QueueModel::deleteSelected() {
    if (m_selected <= 1 || m_selected > m_entries.size())
        return false;
    removeEntries(m_selected - 1, 1);
    setSelectedQueueIndex(0);
    return true;
}

void QueueModel::removeEntries(int first, int count) {
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_entries.remove(first, count);
    endRemoveRows();
    const int selectedRow = m_selected - 1;
    if (selectedRow >= first + count)
        setSelectedQueueIndex(m_selected - count);
    else if (selectedRow >= first)
        setSelectedQueueIndex(0);
}

}  // namespace kolvex
