#include "ui/options/RegistrationListView.h"

#include "ui/common/Twips.h"
#include "ui/options/OptionsLayout.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kolvex {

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
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { Q_EMIT rowClicked(indexOfTopLevelItem(item)); });
}

void RegistrationListView::showPage(const RegistrationPage& page, const Twips& twips) {
    clear();
    setColumnCount(static_cast<int>(page.headers().size()));
    setHeaderLabels(page.headers());
    for (int c = 0; c < page.columns().size(); ++c)
        setColumnWidth(c, twips.toPixels(isFolderColumn(page.columns()[c]) ? optionslayout::kFolderColumnWidth
                                                                           : optionslayout::kColumnWidth));
    QList<QTreeWidgetItem*> items;
    for (const RegistrationRow& row : page.rows()) items.append(new QTreeWidgetItem(row.cells));
    addTopLevelItems(items);
    if (page.selected())
        setCurrentItem(topLevelItem(*page.selected()));
}

void RegistrationListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        Q_EMIT deletePressed();
        return;
    }
    // Moving to another row with the keyboard loads it, as a click does.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        Q_EMIT rowClicked(indexOfTopLevelItem(currentItem()));
}

}  // namespace kolvex
