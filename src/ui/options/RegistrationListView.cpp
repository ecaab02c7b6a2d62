/*
 * Shows a registration page's headers and rows in a single-selection list and turns clicks,
 * keyboard moves, the Delete key and header clicks into signals that carry a row or column index.
 * showPage rebuilds the rows on every call but keeps the columns, and the widths the user dragged,
 * while the header texts match the page's. columnWidths and setColumnWidths read and restore those
 * widths.
 */
#include "ui/options/RegistrationListView.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kolvex {

namespace {

// First widths: a folder column wide, the others narrow; none narrower than its header's text.
constexpr int kFolderColumnWidth = 267;
constexpr int kColumnWidth = 67;
// setColumnWidths drops the whole list when any width is zero, negative or above this.
constexpr int kWidestColumn = 10000;  // a wider one is taken for damage

// Returns one label per column, or an empty list when there is no header item, so the first
// showPage with headers always sets up the columns.
QStringList headerTexts(const QTreeWidget& view) {
    QStringList texts;
    if (const QTreeWidgetItem* header = view.headerItem())
        for (int column = 0; column < view.columnCount(); ++column) texts.append(header->text(column));
    return texts;
}

}  // namespace

RegistrationListView::RegistrationListView(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("List"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this, &RegistrationListView::headerClicked);
    // The clicked item's top-level index is its row in the page, because showPage adds the rows in
    // page order.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { Q_EMIT rowClicked(indexOfTopLevelItem(item)); });
}

void RegistrationListView::showPage(const RegistrationPage& page) {
    clear();
    // The same columns keep the widths the user gave them.
    if (headerTexts(*this) != page.headers()) {
        setColumnCount(static_cast<int>(page.headers().size()));
        setHeaderLabels(page.headers());
        // Each column gets the larger of its first width and its header's size hint: a narrow
        // column whose header text needs 90 pixels gets 90, not 67.
        for (int c = 0; c < page.columns().size(); ++c)
            setColumnWidth(c, std::max(isFolderColumn(page.columns()[c]) ? kFolderColumnWidth : kColumnWidth,
                                       header()->sectionSizeHint(c)));
    }
    // The items are gathered first and added in one call.
    QList<QTreeWidgetItem*> items;
    for (const RegistrationRow& row : page.rows()) items.append(new QTreeWidgetItem(row.cells));
    addTopLevelItems(items);
    // The selection comes from the page, so after a sort the same registration stays highlighted.
    if (page.selected())
        setCurrentItem(topLevelItem(*page.selected()));
}

QList<int> RegistrationListView::columnWidths() const {
    QList<int> widths;
    for (int column = 0; column < columnCount(); ++column) widths.append(columnWidth(column));
    return widths;
}

void RegistrationListView::setColumnWidths(const QList<int>& widths) {
    // All or nothing: a wrong count or a single bad width leaves every column as it is.
    if (widths.size() != columnCount())
        return;
    for (const int width : widths)
        if (width <= 0 || width > kWidestColumn)
            return;
    for (int column = 0; column < columnCount(); ++column) setColumnWidth(column, widths[column]);
}

void RegistrationListView::keyPressEvent(QKeyEvent* event) {
    // Delete is not passed on to QTreeWidget; the owner decides what it removes.
    if (event->key() == Qt::Key_Delete) {
        Q_EMIT deletePressed();
        return;
    }
    // Moving to another row with the keyboard loads it, as a click does.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // A key that leaves the current row unchanged, such as Up on the first row, emits nothing.
    if (currentItem() && currentItem() != before)
        Q_EMIT rowClicked(indexOfTopLevelItem(currentItem()));
}

}  // namespace kolvex
