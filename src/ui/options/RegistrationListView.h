#pragma once

#include "ui/options/RegistrationPage.h"

#include <QTreeWidget>

namespace kolvex {

// The report list of a registration page, with full-row selection. It shows a page's headers
// and rows; sorting and the hidden cells are the page's business.
class RegistrationListView : public QTreeWidget {
    Q_OBJECT

public:
    explicit RegistrationListView(QWidget* parent);

    // Replaces every row with the page's, and the columns when the page has others: at their
    // first widths, each at least as wide as its header's text.
    void showPage(const RegistrationPage& page);
    QList<int> columnWidths() const;
    // Ignored unless there is one width, of a sane size, for each column.
    void setColumnWidths(const QList<int>& widths);

Q_SIGNALS:
    void rowClicked(int row);
    void deletePressed();
    void headerClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kolvex
