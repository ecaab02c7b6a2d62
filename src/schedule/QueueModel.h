#pragma once

#include "platform/TextTableModel.h"

#include <QList>

namespace kolvex {

// One queued entry. The window shows time, name, state, info and the first value as the five
// columns of the schedule list; the operation is called with the five values (the hidden
// columns 3 to 7 of the pending row). Keeping both in one record keeps them in step.
struct QueueEntry {
    QString added;       // "yyyy/mm/dd hh:mm:ss"
    QString name;        // the operation name
    QString state;       // waitingState() or runningState()
    QString info;        // 情報
    QStringList values;  // folder (TR: destination), then the operation's further arguments

    QString shownPath() const { return values.value(0); }
    // The eight hidden columns: time, name, state and the five values.
    QStringList pendingRow() const { return QStringList{added, name, state} + values; }
};

QString waitingState();  // "処理待ち"
QString runningState();  // "実行中"

// The processing queue: the schedule list the user sees and the values the operations are
// called with, one row per entry. Position 1 (row 0) is the head: the next entry to run and,
// while an operation runs, the running one.
class QueueModel : public TextTableModel {
    Q_OBJECT

public:
    enum Column { TimeColumn, NameColumn, StateColumn, InfoColumn, PathColumn };

    explicit QueueModel(QObject* parent = nullptr);

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    const QList<QueueEntry>& entries() const { return m_entries; }
    // The head entry; throws KolvexError when the queue is empty.
    const QueueEntry& head() const;

    void append(const QList<QueueEntry>& entries);
    void markHeadRunning();
    void removeHead();
    // Removes every entry, or every entry but the head while its operation runs.
    void clear(bool keepHead);

    // 1-based position of the entry the user last clicked, 0 for none. It follows its entry
    // when entries above it leave, and becomes 0 when the entry itself leaves.
    int SelectedQueueIndex() const { return m_selected; }
    void setSelectedQueueIndex(int position);
    // The Delete key: removes the clicked entry unless it is the head; true when one went.
    bool deleteSelected();

Q_SIGNALS:
    void selectedQueueIndexChanged(int position);

private:
    qsizetype itemCount() const override { return m_entries.size(); }
    QString cell(int row, int column) const override;
    void removeEntries(int first, int count);

    QList<QueueEntry> m_entries;
    int m_selected = 0;
};

}  // namespace kolvex
