#pragma once

#include "log/TextTableModel.h"

#include <QList>

namespace kolvex {

// One row of the result log: five text cells. A detail row holds one blank in 日時, 処理名 and 情報.
struct ResultRow {
    QString time;
    QString name;
    QString result;
    QString info;
    QString path;

    bool operator==(const ResultRow&) const = default;
};

// The result log as the window shows it: newest row on top, five text columns, read only.
class ResultLogModel : public TextTableModel {
    Q_OBJECT

public:
    enum Column { TimeColumn, NameColumn, ResultColumn, InfoColumn, PathColumn };

    explicit ResultLogModel(QObject* parent = nullptr);

    // A new row goes to the top; rows read from a file go to the bottom, in file order.
    void prependRow(const ResultRow& row);
    // New rows in the order they were reported, all inserted at once: the last one ends on top.
    void prependRows(const QList<ResultRow>& rows);
    void appendRows(const QList<ResultRow>& rows);
    void clear();

    const QList<ResultRow>& rows() const { return m_rows; }

private:
    qsizetype itemCount() const override { return m_rows.size(); }
    QString cell(int row, int column) const override;

    QList<ResultRow> m_rows;
};

}  // namespace kolvex
