#include "ui/main/MainArea.h"

#include "ui/common/SplitterGrip.h"
#include "ui/common/Twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>

namespace kolvex {

namespace {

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
      m_resultLog(makeList(QStringLiteral("ResultLog"), this)),
      m_grip(new SplitterGrip(Qt::Vertical, this)),
      m_dragBar(new QWidget(this)),
      m_scheduleList(makeList(QStringLiteral("ScheduleList"), this)) {
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);

    m_dragBar->setObjectName(QStringLiteral("picSplitter"));
    m_dragBar->setAutoFillBackground(true);
    QPalette grey = m_dragBar->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    m_dragBar->setPalette(grey);
    m_dragBar->hide();

    connect(m_grip, &SplitterGrip::dragStarted, this, &MainArea::beginSplitterDrag);
    connect(m_grip, &SplitterGrip::dragMoved, this, &MainArea::moveSplitterDrag);
    connect(m_grip, &SplitterGrip::dragEnded, this, &MainArea::endSplitterDrag);
}

void MainArea::setToolBarShown(bool shown) {
    m_toolBarShown = shown;
    m_toolBar->setVisible(shown);
    updateGeometry();  // the least size changes with the toolbar
    relayout();
}

void MainArea::setStatusBarHeight(int twips) {
    m_statusBarHeight = twips;
    relayout();
}

int MainArea::layoutWindowWidth() const {
    return toTwips(width()) + kFrameWidthAllowance;
}

int MainArea::layoutWindowHeight() const {
    return toTwips(height()) + m_statusBarHeight + kFrameHeightAllowance;
}

void MainArea::relayout() {
    keepBothListsShown();
    placeParts();
}

QSize MainArea::minimumSizeHint() const {
    const int grip = Twips(*this).toPixels(kDragBarHeight);
    return {0, resultLogTopPixels() + shownListHeight(m_resultLog) + grip + shownListHeight(m_scheduleList)};
}

int MainArea::resultLogTopPixels() const {
    return m_toolBarShown ? m_toolBar->sizeHint().height() : 0;
}

void MainArea::keepBothListsShown() {
    // Before the window is shown the area has no real size yet.
    if (!isVisible())
        return;
    const int room =
        height() - resultLogTopPixels() - Twips(*this).toPixels(kDragBarHeight) - shownListHeight(m_scheduleList);
    m_resultLogRect.height = std::max(0, std::min(m_resultLogRect.height, toTwips(room)));
}

void MainArea::placeParts() {
    MainLayoutInput input;
    input.windowWidth = layoutWindowWidth();
    input.windowHeight = layoutWindowHeight();
    input.toolbarShown = m_toolBarShown;
    input.toolbarHeight = toTwips(m_toolBar->sizeHint().height());
    input.statusBarHeight = m_statusBarHeight;
    input.resultLog = m_resultLogRect;
    input.scheduleList = m_scheduleListRect;
    const MainLayoutResult result = layoutMainWindow(input);

    m_resultLogRect = result.resultLog;
    m_gripRect = result.splitterGrip;
    m_scheduleListRect = result.scheduleList;
    if (!m_splitterMoving)
        m_dragBarRect = result.dragBar;

    m_toolBar->setGeometry(0, 0, width(), m_toolBar->sizeHint().height());
    place(m_resultLog, m_resultLogRect);
    place(m_grip, m_gripRect);
    place(m_dragBar, m_dragBarRect);
    place(m_scheduleList, m_scheduleListRect);
}

void MainArea::beginSplitterDrag() {
    m_dragBarRect = {m_gripRect.left, m_gripRect.top, m_gripRect.width, kDragBarHeight};
    place(m_dragBar, m_dragBarRect);
    m_dragBar->show();
    m_dragBar->raise();
    m_splitterMoving = true;
}

void MainArea::moveSplitterDrag(int yWithinGripPixels) {
    if (!m_splitterMoving)
        return;
    const int wanted = m_gripRect.top + toTwips(yWithinGripPixels);
    m_dragBarRect.top = clampSplitterPosition(wanted, m_resultLogRect.top, layoutWindowHeight());
    place(m_dragBar, m_dragBarRect);
}

void MainArea::endSplitterDrag() {
    if (!m_splitterMoving)
        return;
    ApplySplitterPosition(m_dragBarRect.top);
    m_dragBar->hide();
    m_splitterMoving = false;
}

void MainArea::ApplySplitterPosition(int position) {
    if (const auto height = resultLogHeightForSplitter(position, m_resultLogRect.top, layoutWindowHeight()))
        m_resultLogRect.height = *height;
    placeParts();  // where the user put it, within the splitter's own bounds
}

void MainArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

int MainArea::toTwips(int pixels) const {
    return Twips(*this).toTwips(pixels);
}

QRect MainArea::toPixels(const TwipRect& rect) const {
    const Twips twips(*this);
    const int left = twips.toPixels(rect.left);
    const int top = twips.toPixels(rect.top);
    // Edges are rounded, not lengths, so neighbours meet without gaps.
    return QRect(left, top, twips.toPixels(rect.left + rect.width) - left,
                 twips.toPixels(rect.top + rect.height) - top);
}

void MainArea::place(QWidget* widget, const TwipRect& rect) const {
    widget->setGeometry(toPixels(rect));
}

}  // namespace kolvex
