#pragma once

#include "journal/JournalStore.h"

#include <QObject>

#include <memory>

class QAction;
class QTreeView;

namespace kolvex {

class Dispatcher;
class MainStatusBar;
class ResultLogModel;

// 元に戻す: brings back what the chosen rows of the result log stand for (a run's summary row, its
// detail rows, any selection of them). The command is offered in the 操作 menu and in the result
// log's context menu; it is disabled while the rows stand for nothing that can come back, and the
// status bar tells why (items deleted for good, say). It runs on the worker as an operation does.
class UndoCommand : public QObject {
    Q_OBJECT

public:
    UndoCommand(QTreeView& resultLog, ResultLogModel& model, Dispatcher& dispatcher, MainStatusBar& status,
                QAction& menuItem, const QString& userFolder, QObject* parent = nullptr);
    ~UndoCommand() override;

    void trigger();

private:
    // Enables the command for the rows chosen now; with `tell`, says in the status bar why not.
    void refresh(bool tell);
    void showContextMenu(const QPoint& position);
    QList<int> chosenRows() const;
    JournalStore& journal();

    QTreeView& m_resultLog;
    ResultLogModel& m_model;
    Dispatcher& m_dispatcher;
    MainStatusBar& m_status;
    QAction& m_menuItem;
    const QString m_userFolder;
    std::unique_ptr<JournalStore> m_journal;  // this thread's connection, opened when first needed
};

}  // namespace kolvex
