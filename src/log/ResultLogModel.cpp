#include "log/ResultLogModel.h"

namespace kolvex {

ResultLogModel::ResultLogModel(QObject* parent)
    : TextTableModel({QStringLiteral("日時"), QStringLiteral("処理名"), QStringLiteral("結果"), QStringLiteral("情報"),
                      QStringLiteral("パス")},
                     parent) {}

QString ResultLogModel::cell(int row, int column) const {
    const ResultRow& r = m_rows.at(row);
    switch (column) {
    case TimeColumn: return r.time;
    case NameColumn: return r.name;
    case ResultColumn: return r.result;
    case InfoColumn: return r.info;
    default: return r.path;
    }
}

void ResultLogModel::prependRow(const ResultRow& row) { prependRows({row}); }

void ResultLogModel::prependRows(const QList<ResultRow>& rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, int(rows.size() - 1));
    for (const ResultRow& row : rows)
        m_rows.prepend(row);  // the list keeps room at its front: no move of the older rows
    endInsertRows();
}

void ResultLogModel::appendRows(const QList<ResultRow>& rows) {
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

void ResultLogModel::clear() {
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

}  // namespace kolvex
