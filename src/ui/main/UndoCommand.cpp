/*
 * Keeps the undo menu item's enabled state in step with the result log's selection and the
 * dispatcher, and starts the undo. Selection changes, the end of a run and the context menu call
 * refresh, which asks undoChoice about the chosen rows against the journal. trigger repeats that
 * check over every chosen row and hands the request to the dispatcher. The journal connection is
 * opened on first use and owned here. The view, model, dispatcher, status bar and action are held
 * by reference and must outlive this object.
 */
#include "ui/main/UndoCommand.h"

#include "platform/Translation.h"
#include "schedule/Dispatcher.h"
#include "schedule/UndoSelection.h"
#include "ui/main/MainStatusBar.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

namespace kolvex {

UndoCommand::UndoCommand(QTreeView& resultLog, ResultLogModel& model, Dispatcher& dispatcher, MainStatusBar& status,
                         QAction& menuItem, const QString& userFolder, QObject* parent)
    : QObject(parent),
      m_resultLog(resultLog),
      m_model(model),
      m_dispatcher(dispatcher),
      m_status(status),
      m_menuItem(menuItem),
      m_userFolder(userFolder) {
    m_resultLog.setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultLog.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_resultLog, &QWidget::customContextMenuRequested, this, &UndoCommand::showContextMenu);
    // Without a selection model at construction, selection changes are not followed; only run ends
    // and the context menu refresh the item.
    if (QItemSelectionModel* selection = m_resultLog.selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { refresh(true); });
    connect(&m_dispatcher, &Dispatcher::runEnded, this, [this] { refresh(false); });
    // Sets the item's first state from whatever is selected when the command is built.
    refresh(false);
}

UndoCommand::~UndoCommand() = default;

JournalStore& UndoCommand::journal() {
    if (!m_journal)
        m_journal = std::make_unique<JournalStore>(m_userFolder);
    return *m_journal;
}

QList<int> UndoCommand::chosenRows() const {
    QList<int> rows;
    if (const QItemSelectionModel* selection = m_resultLog.selectionModel())
        for (const QModelIndex& index : selection->selectedRows()) rows.append(index.row());
    return rows;
}

// A large selection is judged by its first rows, so that selecting stays quick; the command
// itself looks at every row.
void UndoCommand::refresh(bool tell) {
    constexpr int kRowsJudged = 500;
    const QList<int> rows = chosenRows();
    // With nothing chosen the item is disabled and nothing is said, even when tell is set.
    if (rows.isEmpty()) {
        m_menuItem.setEnabled(false);
        return;
    }
    QList<ResultRow> chosen;
    for (const int row : rows.mid(0, kRowsJudged)) chosen.append(m_model.row(row));
    const UndoChoice choice = undoChoice(journal(), chosen);
    // Past 500 rows, a refusal for the first 500 is not trusted. For example, with 600 rows chosen
    // the item stays enabled, and trigger then judges all 600.
    const bool possible = choice.possible() || rows.size() > kRowsJudged;
    // A running job disables the item without any status message.
    m_menuItem.setEnabled(possible && !m_dispatcher.isRunning());
    if (tell && !possible)
        m_status.setStatusText(undoRefusal(choice));
}

void UndoCommand::trigger() {
    QList<ResultRow> chosen;
    for (const int row : chosenRows()) chosen.append(m_model.row(row));
    const UndoChoice choice = undoChoice(journal(), chosen);
    if (!choice.possible()) {
        m_status.setStatusText(undoRefusal(choice));
        return;
    }
    // Whether the start fails or succeeds, the item is disabled below until the next refresh, such
    // as the end of the run.
    if (!m_dispatcher.startUndo(choice.request))
        m_status.setStatusText(QCoreApplication::translate("History", "実行中の処理があるため、元に戻せません。"));
    m_menuItem.setEnabled(false);
}

void UndoCommand::showContextMenu(const QPoint& position) {
    // Refreshed with tell set, so the menu shows the item's state for the rows chosen now and the
    // status bar explains a refusal.
    refresh(true);
    QMenu menu(&m_resultLog);
    menu.addAction(&m_menuItem);
    menu.exec(m_resultLog.viewport()->mapToGlobal(position));
}

}  // namespace kolvex
