#pragma once

#include "operations/OperationArguments.h"
#include "platform/ItemState.h"
#include "platform/TextTableModel.h"
#include "settings/OperationCode.h"

#include <QDateTime>
#include <QList>

namespace kolvex {

// One queued entry: what its operation is called with, when it was added and whether it is
// marked as running. The texts of the schedule list are made from it when they are shown.
struct QueueEntry {
    QDateTime added;
    OperationCode code = OperationCode::WF;
    OperationArguments arguments;
    bool running = false;  // shown 実行中 rather than 処理待ち
    // For an entry of a subfolder, the registered folder it lies below: the run opens the
    // subfolder from there, level by level, never through a link. Empty for a registered folder.
    QString registeredFolder = {};
    // The folder as it was when the entry was queued: the run finds the same folder there or does
    // nothing. Its kind is None when it was not known.
    ItemState folderState = {};
    // Entries appended together, the walk of one registration, share a number; 0 before they
    // are appended.
    quint64 batch = 0;

    // The folder the entry works on (TR: the destination), shown under パス.
    const QString& folder() const { return targetFolder(arguments); }
};

QString waitingState();  // "処理待ち"
QString runningState();  // "実行中"

// The processing queue: the schedule list the user sees and the arguments the operations are
// called with, one entry per row. Position 1 (row 0) is the head: the next entry to run and,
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

    // Appends the entries as one batch.
    void append(const QList<QueueEntry>& entries);
    // How many entries of the batch wait or run.
    qsizetype batchCount(quint64 batch) const;
    void markHeadRunning();
    void removeHead();
    // Removes every entry, or every entry but the head while its operation runs.
    void clear(bool keepHead);

    // 1-based position of the entry the user last clicked, 0 for none. It follows its entry
    // when entries above it leave, and becomes 0 when the entry itself leaves.
    int selectedPosition() const { return m_selected; }
    void setSelectedPosition(int position);
    // The Delete key: removes the clicked entry unless it is the head; true when one went.
    bool deleteSelected();

Q_SIGNALS:
    void selectedPositionChanged(int position);

private:
    qsizetype itemCount() const override { return m_entries.size(); }
    QString cell(int row, int column) const override;
    void removeEntries(int first, int count);

    QList<QueueEntry> m_entries;
    int m_selected = 0;
    quint64 m_lastBatch = 0;
};

}  // namespace kolvex
