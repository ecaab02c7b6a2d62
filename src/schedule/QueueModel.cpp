/*
 * Backs the schedule list with a list of entries, one row per entry, whose column texts are made
 * from the entry each time they are shown. Entries come in through append as numbered batches. The
 * dispatcher reads the head, marks it running and removes it when its run ends. Every removal goes
 * through removeEntries, which sends the model's remove notifications and then keeps the 1-based
 * selected position on the same entry, or sets it to 0 when that entry leaves.
 */
#include "schedule/QueueModel.h"

#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "platform/Translation.h"
#include "settings/SizeJudgement.h"

#include <algorithm>

namespace kolvex {

QString waitingState() {
    return QCoreApplication::translate("Queue", "処理待ち");
}
QString runningState() {
    return QCoreApplication::translate("Queue", "実行中");
}

QueueModel::QueueModel(QObject* parent)
    : TextTableModel({QCoreApplication::translate("Queue", "日時"), QCoreApplication::translate("Queue", "処理名"),
                      QCoreApplication::translate("Queue", "状態"), QCoreApplication::translate("Queue", "情報"),
                      QCoreApplication::translate("Queue", "パス")},
                     parent) {}

namespace {

// 情報: what sets the entry apart, by the layout of its arguments. A subfolder entry of a
// folder operation names its own folder; SZ and PK entries show the registration's values.
QString infoText(const OperationArguments& arguments) {
    // The argument layout picks the text; a layout that is none of the three below falls to the
    // name of the target folder.
    if (const auto* a = std::get_if<SizeArguments>(&arguments))
        //: %1 size, %2 unit, %3 comparison, as registered
        return QCoreApplication::translate("Queue", "%1%2%3").arg(a->size, a->unit, judgementText(a->judgement));
    if (const auto* a = std::get_if<TransferArguments>(&arguments))
        return QCoreApplication::translate("Queue", "キーワード：%1").arg(a->keywords);
    if (const auto* a = std::get_if<BulkArguments>(&arguments))
        return QCoreApplication::translate("Queue", "削除日付：%1")
            .arg(a->days.isEmpty() ? QStringLiteral("0") : a->days);
    return QCoreApplication::translate("Queue", "フォルダ：%1")
        .arg(readableName(lastPathPart(targetFolder(arguments))));
}

}  // namespace

// PathColumn, and any column not listed, shows the entry's folder.
QString QueueModel::cell(int row, int column) const {
    const QueueEntry& entry = m_entries.at(row);
    switch (column) {
        case TimeColumn:
            return stampText(entry.added);
        case NameColumn:
            return operationName(entry.code);
        case StateColumn:
            return entry.running ? runningState() : waitingState();
        case InfoColumn:
            return infoText(entry.arguments);
        default:
            return readableName(entry.folder());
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
    // The new rows run from the old size to the new size less one: three entries onto two give
    // rows 2 to 4. The batch number is raised before use, so the first batch is 1 and no appended
    // entry keeps 0.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + entries.size() - 1));
    const quint64 batch = ++m_lastBatch;
    for (QueueEntry entry : entries) {
        entry.batch = batch;
        m_entries.append(std::move(entry));
    }
    endInsertRows();
}

qsizetype QueueModel::batchCount(quint64 batch) const {
    return std::count_if(m_entries.cbegin(), m_entries.cend(),
                         [batch](const QueueEntry& entry) { return entry.batch == batch; });
}

// An empty queue or a head already marked sends no dataChanged, so calling this again after each
// removal is harmless.
void QueueModel::markHeadRunning() {
    if (m_entries.isEmpty() || m_entries.first().running)
        return;
    m_entries.first().running = true;
    Q_EMIT dataChanged(index(0, StateColumn), index(0, StateColumn));
}

void QueueModel::removeHead() {
    // On an empty queue the count is 0, so removeEntries returns without any notification.
    removeEntries(0, m_entries.isEmpty() ? 0 : 1);
}

void QueueModel::clear(bool keepHead) {
    // With keepHead and an empty queue the count is -1, and with only the head it is 0; both
    // remove nothing.
    const int first = keepHead ? 1 : 0;
    removeEntries(first, int(m_entries.size()) - first);
}

void QueueModel::setSelectedPosition(int position) {
    if (position == m_selected)
        return;
    m_selected = position;
    Q_EMIT selectedPositionChanged(position);
}

bool QueueModel::deleteSelected() {
    // Position p is row p-1; position 1 is the head and 0 is no selection, so both are refused, as
    // is a position past the end.
    if (m_selected <= 1 || m_selected > m_entries.size())
        return false;
    removeEntries(m_selected - 1, 1);
    setSelectedPosition(0);
    return true;
}

void QueueModel::removeEntries(int first, int count) {
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_entries.remove(first, count);
    endRemoveRows();
    // A selection below the removed rows moves up by the count: selected 5 (row 4) with rows 1 and
    // 2 removed becomes 3. A selection inside them becomes 0, and 0 (row -1) is left alone.
    const int selectedRow = m_selected - 1;
    if (selectedRow >= first + count)
        setSelectedPosition(m_selected - count);
    else if (selectedRow >= first)
        setSelectedPosition(0);
}

}  // namespace kolvex
