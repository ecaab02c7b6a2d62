#include "ui/main/MainArea.h"

#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace kolvex {

namespace {

// Heights at the window's first size: the result log above, the schedule list the rest. Both
// grow alike when the window grows.
constexpr int kResultLogHeight = 176;
constexpr int kScheduleListHeight = 125;

// A report-style list: whole rows selected, nothing editable, headers that do not sort.
QTreeView* makeList(const QString& name, QWidget* parent) {
    auto* view = new QTreeView(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->header()->setSectionsClickable(false);
    view->header()->setStretchLastSection(false);
    // The scroll bar stays, so that the least height below always holds it.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return view;
}

// The least height at which a list still shows its header, one row and its scroll bar.
int shownListHeight(const QTreeView* view) {
    return view->header()->sizeHint().height() + view->fontMetrics().lineSpacing() + 4 +
           view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) + 2 * view->frameWidth();
}

}  // namespace

MainArea::MainArea(QWidget* parent)
    : QWidget(parent),
      m_toolBar(new QToolBar(this)),
      m_splitter(new QSplitter(Qt::Vertical, this)),
      m_resultLog(makeList(QStringLiteral("ResultLog"), m_splitter)),
      m_scheduleList(makeList(QStringLiteral("ScheduleList"), m_splitter)) {
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);

    m_splitter->setObjectName(QStringLiteral("MainSplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(4);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kResultLogHeight, kScheduleListHeight});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_splitter, 1);
}

void MainArea::keepBothListsShown() {
    for (QTreeView* list : {m_resultLog, m_scheduleList}) list->setMinimumHeight(shownListHeight(list));
}

void MainArea::setToolBarShown(bool shown) {
    m_toolBar->setVisible(shown);
}

}  // namespace kolvex
