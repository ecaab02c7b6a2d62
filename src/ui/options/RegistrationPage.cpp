/*
 * Holds one page's rows, header texts and selected index. Update and delete act on the selected
 * index. sortBy reorders the rows by one column's text, moves the sort marker to that column's
 * header and keeps the selection on the same registration.
 */
#include "ui/options/RegistrationPage.h"

#include <algorithm>
#include <numeric>

namespace kolvex {
namespace {

const QChar kAscending = QChar(0x25B3);   // △
const QChar kDescending = QChar(0x25BD);  // ▽

bool hasMarker(const QString& header) {
    return header.endsWith(kAscending) || header.endsWith(kDescending);
}

}  // namespace

RegistrationPage::RegistrationPage(OperationCode code, QList<RegistrationRow> rows)
    : m_code(code), m_columns(pageColumns(code)), m_rows(std::move(rows)) {
    for (Column column : m_columns) m_headers.append(columnHeader(column));
}

void RegistrationPage::select(int row) {
    // An out-of-range index is ignored and the previous selection stays.
    if (row >= 0 && row < m_rows.size())
        m_selected = row;
}

void RegistrationPage::add(const RegistrationRow& row) {
    m_rows.append(row);
}

bool RegistrationPage::replaceSelected(const RegistrationRow& row) {
    if (!m_selected)
        return false;
    m_rows[*m_selected] = row;
    return true;
}

bool RegistrationPage::removeSelected() {
    if (!m_selected)
        return false;
    m_rows.removeAt(*m_selected);
    // The selection is cleared because the following rows have shifted up by one.
    m_selected.reset();
    return true;
}

void RegistrationPage::sortBy(int column) {
    if (column < 0 || column >= m_headers.size())
        return;
    for (int c = 0; c < m_headers.size(); ++c)
        if (c != column && hasMarker(m_headers[c]))
            m_headers[c].chop(2);
    QString& header = m_headers[column];
    // A column showing " △" turns descending; one showing " ▽" or nothing sorts ascending.
    // Example: "Folder" becomes "Folder △", then "Folder ▽", then "Folder △" again.
    const bool descending = header.endsWith(kAscending);
    if (hasMarker(header))
        header[header.size() - 1] = descending ? kDescending : kAscending;
    else
        header += u' ' + QString(kAscending);

    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable and ignores case. Equal cells keep their order, and missing cells compare
    // as empty.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result =
            QString::compare(m_rows[a].cells.value(column), m_rows[b].cells.value(column), Qt::CaseInsensitive);
        return descending ? result > 0 : result < 0;
    });
    QList<RegistrationRow> sorted;
    for (int index : order) sorted.append(m_rows[index]);
    m_rows = sorted;
    if (m_selected)
        m_selected = static_cast<int>(order.indexOf(*m_selected));
}

}  // namespace kolvex
