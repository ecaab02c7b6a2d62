#pragma once

#include <QWidget>

class QSplitter;
class QToolBar;
class QTreeView;

namespace kolvex {

// The main window's working area: the toolbar, then the result log above the schedule list,
// split by a splitter the user can move. Neither list can be pushed out of view: each keeps its
// header, a row and its scroll bar.
class MainArea : public QWidget {
    Q_OBJECT

public:
    explicit MainArea(QWidget* parent = nullptr);

    QToolBar* toolBar() const { return m_toolBar; }
    QTreeView* resultLog() const { return m_resultLog; }
    QTreeView* scheduleList() const { return m_scheduleList; }
    QSplitter* splitter() const { return m_splitter; }

    void setToolBarShown(bool shown);
    // Neither list can be made lower than its header, a row and its scroll bar; measured once
    // the lists have their models and font.
    void keepBothListsShown();

private:
    QToolBar* m_toolBar;
    QSplitter* m_splitter;
    QTreeView* m_resultLog;
    QTreeView* m_scheduleList;
};

}  // namespace kolvex
