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

void ResultLogModel::prependRow(const ResultRow& row) {
    beginInsertRows({}, 0, 0);
    m_rows.prepend(row);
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
