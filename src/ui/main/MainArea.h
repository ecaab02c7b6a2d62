#pragma once

#include "ui/main/MainLayout.h"

#include <QWidget>

#include <functional>

class QToolBar;
class QTreeView;

namespace kolvex {

class SplitterGrip;

// The main window's working area: the toolbar, the result log on top, the splitter and the
// schedule list below. It places them by the window's layout rules, kept in twips, and lets the
// user move the splitter within its bounds.
class MainArea : public QWidget {
    Q_OBJECT

public:
    explicit MainArea(QWidget* parent = nullptr);

    QToolBar* toolBar() const { return m_toolBar; }
    QTreeView* resultLog() const { return m_resultLog; }
    QTreeView* scheduleList() const { return m_scheduleList; }

    void setToolBarShown(bool shown);
    // The status bar's height in twips, which the layout leaves free below the area.
    void setStatusBarHeight(int twips);

    // Lays the parts out again for the current size. When the window has become too low for
    // both lists, the result log gives way first, so that the schedule list, the grip and the
    // scroll bars stay in view.
    void relayout();
    // Room for the toolbar and both lists with their headers, one row and their scroll bars.
    QSize minimumSizeHint() const override;

    // The splitter, as the mouse drives it: start, move to a height within the grip, release.
    void beginSplitterDrag();
    void moveSplitterDrag(int yWithinGripPixels);
    void endSplitterDrag();
    // Moves the splitter to `position` (twips from the area's top), within its bounds.
    void ApplySplitterPosition(int position);

    // Geometry in twips, as the layout sees it.
    TwipRect resultLogRect() const { return m_resultLogRect; }
    TwipRect scheduleListRect() const { return m_scheduleListRect; }
    TwipRect dragBarRect() const { return m_dragBarRect; }
    bool isSplitterMoving() const { return m_splitterMoving; }
    // The outer size of the window the layout works with: the area plus the status bar and the
    // allowances for frame, caption and menu bar.
    int layoutWindowWidth() const;
    int layoutWindowHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepBothListsShown();
    void placeParts();
    int resultLogTopPixels() const;
    int toTwips(int pixels) const;
    QRect toPixels(const TwipRect& rect) const;
    void place(QWidget* widget, const TwipRect& rect) const;

    QToolBar* m_toolBar;
    QTreeView* m_resultLog;
    SplitterGrip* m_grip;
    QWidget* m_dragBar;
    QTreeView* m_scheduleList;

    bool m_toolBarShown = true;
    int m_statusBarHeight = kShownStatusBarHeight;
    bool m_splitterMoving = false;
    TwipRect m_resultLogRect{0, 0, 0, kInitialResultLogHeight};
    TwipRect m_gripRect;
    TwipRect m_dragBarRect;
    TwipRect m_scheduleListRect;
};

}  // namespace kolvex
