#pragma once

#include "ui/options/RegistrationColumns.h"
#include "ui/options/RegistrationRows.h"

#include <optional>

namespace kolvex {

// The registration list of one page: its headers (with the sort marker), its rows and the
// selected row, the registration that update and delete act on.
class RegistrationPage {
public:
    RegistrationPage(OperationCode code, QList<RegistrationRow> rows);

    OperationCode code() const { return m_code; }
    const QList<Column>& columns() const { return m_columns; }
    const QStringList& headers() const { return m_headers; }
    const QList<RegistrationRow>& rows() const { return m_rows; }
    std::optional<int> selected() const { return m_selected; }

    void select(int row);
    void forgetSelection() { m_selected.reset(); }

    void add(const RegistrationRow& row);
    // Replaces the selected row in its place; false when no row is selected.
    bool replaceSelected(const RegistrationRow& row);
    // Removes the selected row; false when no row is selected.
    bool removeSelected();

    // Sorts once by a column's text: ascending, or descending when the column was last sorted
    // ascending. The header shows " △" or " ▽"; the selected row stays the same registration.
    void sortBy(int column);

private:
    OperationCode m_code;
    QList<Column> m_columns;
    QStringList m_headers;
    QList<RegistrationRow> m_rows;
    std::optional<int> m_selected;
};

}  // namespace kolvex
