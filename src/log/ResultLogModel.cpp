#include "log/ResultLogModel.h"

namespace kolvex {

int ResultLogModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ResultLogModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ResultLogModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const ResultRow& row = m_rows.at(index.row());
    switch (index.column()) {
    case TimeColumn: return row.time;
    case NameColumn: return row.name;
    case ResultColumn: return row.result;
    case InfoColumn: return row.info;
    case PathColumn: return row.path;
    default: return {};
    }
}

QVariant ResultLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case TimeColumn: return QStringLiteral("日時");
    case NameColumn: return QStringLiteral("処理名");
    case ResultColumn: return QStringLiteral("結果");
    case InfoColumn: return QStringLiteral("情報");
    case PathColumn: return QStringLiteral("パス");
    default: return {};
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
