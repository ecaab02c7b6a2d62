#pragma once

#include "ui/options/RegistrationPage.h"

#include <QTreeWidget>

namespace kolvex {

class Twips;

// The report list of a registration page, with full-row selection. It shows a page's headers
// and rows; sorting and the hidden cells are the page's business.
class RegistrationListView : public QTreeWidget {
    Q_OBJECT

public:
    explicit RegistrationListView(QWidget* parent);

    // Replaces every column and row with the page's.
    void showPage(const RegistrationPage& page, const Twips& twips);

Q_SIGNALS:
    void rowClicked(int row);
    void deletePressed();
    void headerClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kolvex
