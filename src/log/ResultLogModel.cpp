/*
 * Stores rows oldest first in m_oldestFirst, while rows() returns them reversed, newest first.
 * Adding a batch at the top appends to the stored list, so older rows do not move. Adding at the
 * bottom rebuilds the whole list with the batch reversed in front. Each change is wrapped in the
 * model's insert or reset notifications.
 */
#include "log/ResultLogModel.h"

#include "platform/Translation.h"

namespace kolvex {

ResultLogModel::ResultLogModel(QObject* parent)
    : TextTableModel({QCoreApplication::translate("Results", "日時"), QCoreApplication::translate("Results", "処理名"),
                      QCoreApplication::translate("Results", "結果"), QCoreApplication::translate("Results", "情報"),
                      QCoreApplication::translate("Results", "パス")},
                     parent) {}

QList<ResultRow> ResultLogModel::rows() const {
    return {m_oldestFirst.crbegin(), m_oldestFirst.crend()};
}

QString ResultLogModel::cell(int position, int column) const {
    const ResultRow& r = row(position);
    switch (column) {
        case TimeColumn:
            return r.time;
        case NameColumn:
            return r.name;
        case ResultColumn:
            return r.result;
        case InfoColumn:
            return r.info;
        default:
            return r.path;
    }
}

void ResultLogModel::prependRow(const ResultRow& row) {
    prependRows({row});
}

void ResultLogModel::prependRows(const QList<ResultRow>& rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, int(rows.size() - 1));
    m_oldestFirst.append(rows);
    endInsertRows();
}

void ResultLogModel::appendRows(const QList<ResultRow>& rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(size()), int(size() + rows.size() - 1));
    QList<ResultRow> oldestFirst(rows.crbegin(), rows.crend());
    oldestFirst.append(m_oldestFirst);
    m_oldestFirst.swap(oldestFirst);
    endInsertRows();
}

void ResultLogModel::clear() {
    // Clearing an empty log emits no reset, so RenderedHistory and any view see nothing.
    if (m_oldestFirst.isEmpty())
        return;
    beginResetModel();
    m_oldestFirst.clear();
    endResetModel();
}

}  // namespace kolvex
