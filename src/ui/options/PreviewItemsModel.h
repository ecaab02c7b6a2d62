#pragma once

#include "operations/ActedItem.h"

#include <QAbstractTableModel>
#include <QList>

namespace kolvex {

// The items of a preview as a table: operation, action, path, size, modified time, reason and
// a transfer's path in the destination. Items arrive in batches while the preview runs; once
// sorted by a column, the table stays in that order as further items arrive.
class PreviewItemsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ProcessColumn, ActionColumn, PathColumn, SizeColumn, ModifiedColumn, ReasonColumn, TargetColumn };

    explicit PreviewItemsModel(QObject* parent = nullptr);

    void append(const QList<ActedItem>& items);
    const ActedItem& item(int row) const { return m_items.at(m_order.at(row)); }
    QString text(int row, int column) const;
    // The rows as tab-separated text under a line of the column titles.
    QString copyText(const QList<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    bool before(int a, int b) const;
    // Puts m_order in the sort order, keeping selections and the current row on their items.
    void reorder(const std::function<void(QList<int>&)>& arrange);

    QList<ActedItem> m_items;  // in the order they arrived
    QList<int> m_order;        // the items' indexes, row by row
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace kolvex
