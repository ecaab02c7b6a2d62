#pragma once

#include "platform/TextTableModel.h"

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

}  // namespace kolvex

// Five implicitly shared strings: a list of rows grows by moving its memory, not row by row.
Q_DECLARE_TYPEINFO(kolvex::ResultRow, Q_RELOCATABLE_TYPE);

namespace kolvex {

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

    qsizetype size() const { return m_oldestFirst.size(); }
    // The row at a position of the list, 0 at the top.
    const ResultRow& row(qsizetype position) const { return m_oldestFirst[m_oldestFirst.size() - 1 - position]; }
    // Every row, top first (a copy).
    QList<ResultRow> rows() const;

private:
    qsizetype itemCount() const override { return m_oldestFirst.size(); }
    QString cell(int row, int column) const override;

    // Kept oldest first, so that new rows are appended: the list then grows in place instead of
    // being copied whole into a larger block, which a long run would do again and again.
    QList<ResultRow> m_oldestFirst;
};

}  // namespace kolvex
