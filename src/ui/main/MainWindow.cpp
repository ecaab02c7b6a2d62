/*
 * Builds the main window from its parts and routes every menu, toolbar and tray command to the
 * schedule engine. The constructor fills the menus and toolbar, wires actions, tray and engine
 * signals into execute and the status bar, loads the settings and restores the saved window state.
 * Only then does it create the undo command, which needs the result log's model. Each command runs
 * inside the error log's guard, labelled with this module and the command's handler name. A close
 * never destroys the window: it goes to the tray or to the end handler. While the window is away
 * in the tray, run results wait as notices that a one-second timer shows.
 */
#include "ui/main/MainWindow.h"

#include "platform/ErrorLogLabels.h"
#include "platform/ProgramPlaces.h"
#include "schedule/ScheduleEngine.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/JapaneseFont.h"
#include "ui/common/WindowState.h"
#include "ui/main/AboutBox.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/ListEditors.h"
#include "ui/main/MainActions.h"
#include "ui/main/MainArea.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/ProgramVersion.h"
#include "ui/main/TrayIcon.h"
#include "ui/main/UndoCommand.h"
#include "ui/options/OptionsDialog.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>

namespace kolvex {

namespace {

// This module label is both the window's object name and the label of every error-log entry this
// file writes.
constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;

// The window's first size, menu bar and status bar included.
constexpr QSize kWindowSize(704, 376);
// The first column widths of the two lists; a column is never narrower than its header's text.
constexpr int kResultLogColumns[] = {120, 180, 198, 198, 492};
constexpr int kScheduleListColumns[] = {120, 180, 67, 198, 492};

// Gives each of the first N columns the larger of its listed width and its header's size hint. For
// example, a listed 67 against a hint of 90 gives 90. Columns beyond N keep their width.
template <size_t N>
void setColumnWidths(QTreeView* view, const int (&widths)[N]) {
    QHeaderView* header = view->header();
    for (size_t column = 0; column < N; ++column) {
        const int at = static_cast<int>(column);
        header->resizeSection(at, std::max(widths[column], header->sectionSizeHint(at)));
    }
}

// Section of the window-state store that both restoreWindowState and keepWindowState use, so they
// read and write the same entries.
const QString kStateSection = QStringLiteral("main");

// Restarts the timers however the options dialog ends.
struct TimersOffWhileOpen {
    // The object is built before the dialog and destroyed after exec returns, also when an
    // exception unwinds, so the timers are off only while the dialog is open.
    explicit TimersOffWhileOpen(ScheduleEngine& engine) : m_engine(engine) { m_engine.stopTimers(); }
    ~TimersOffWhileOpen() { m_engine.startTimers(); }
    ScheduleEngine& m_engine;
};

}  // namespace

// Actions, area and status bar take this window as their Qt parent and are deleted with it. The
// notices read the same clock as the status bar.
MainWindow::MainWindow(AppContext& context, ScheduleEngine& engine, QWidget* parent)
    : QMainWindow(parent),
      m_context(context),
      m_engine(engine),
      m_actions(new MainActions(this)),
      m_area(new MainArea(this)),
      m_status(new MainStatusBar(context.clock, this)),
      m_tray(new TrayIcon(this)),
      m_about(new AboutBox(context.launcher, context.pages.web, context.userFolder, this)),
      m_notices(context.clock) {
    setObjectName(kModule);
    setWindowTitle(engine.history().caption());
    setFont(gothicFont());

    m_actions->fillMenuBar(menuBar());
    // WA_WindowPropagation makes each menu popup inherit the window's font, so the menus use the
    // gothic font set above.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setAttribute(Qt::WA_WindowPropagation);
    m_actions->fillToolBar(m_area->toolBar());
    if (context.pages.download.isEmpty())
        m_actions->withdraw(MainCommand::UpdateCheck);  // a build that names no download page
    setCentralWidget(m_area);
    setStatusBar(m_status);

    connect(m_actions, &MainActions::commandTriggered, this, &MainWindow::execute);
    connect(m_tray, &TrayIcon::commandTriggered, this, &MainWindow::execute);
    connect(m_tray, &TrayIcon::showWindowRequested, this, &MainWindow::showFromTray);
    connectEngine();

    // The first size is set before centring, because the centre is taken from rect(), which the
    // resize changes.
    resize(kWindowSize);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Settings come first: the lists get their models and default widths, and then the saved
    // splitter and column widths from the state file override them.
    loadFromSettings();
    restoreWindowState();
    // After loading, which gives the result log its model and so its selection.
    m_undo = new UndoCommand(*m_area->resultLog(), m_engine.resultLog(), m_engine.dispatcher(), *m_status,
                             *m_actions->undoItem(), context.userFolder, this);
}

MainWindow::~MainWindow() {
    keepWindowState();
}

void MainWindow::restoreWindowState() {
    // Columns are keyed by each list's object name, so the two lists keep separate widths.
    const WindowState state = WindowState::read(kStateSection);
    state.restoreGeometry(*this);
    state.restoreSplitter(*m_area->splitter());
    for (QTreeView* list : {m_area->resultLog(), m_area->scheduleList()})
        state.restoreColumns(list->objectName(), *list->header());
}

// Only a window that was on the screen has a size and place worth keeping.
void MainWindow::keepWindowState() const {
    // m_everShown is set in showEvent and never cleared, so a window that was never on screen
    // writes nothing.
    if (!m_everShown)
        return;
    // Starts from the stored section rather than an empty one, then overwrites geometry, splitter
    // and both lists' columns.
    WindowState state = WindowState::read(kStateSection);
    state.keepGeometry(*this);
    state.keepSplitter(*m_area->splitter());
    for (const QTreeView* list : {m_area->resultLog(), m_area->scheduleList()})
        state.keepColumns(list->objectName(), *list->header());
    state.write();  // a state that cannot be kept costs only the defaults at the next start
}

void MainWindow::showEvent(QShowEvent* event) {
    m_everShown = true;
    QMainWindow::showEvent(event);
}

void MainWindow::loadFromSettings() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::Form_Load, [&] {
        const SystemSettings& settings = m_context.settings().system;
        // setChecked does not emit triggered, so these check marks only mirror the settings and
        // run no command.
        m_actions->autoSaveItem()->setChecked(settings.saveHistoryByDate);
        m_actions->fileNamesLoggedItem()->setChecked(settings.logEachItem);
        m_actions->onlyDeletedLoggedItem()->setChecked(settings.logOnlyDeleted);

        const bool statusShown = settings.statusBarShown;
        m_actions->statusBarItem()->setChecked(statusShown);
        m_status->setVisible(statusShown);
        // The idle text is both shown and used as the panel's least width, so the status panel
        // never gets narrower than the idle message.
        m_status->setStatusText(Dispatcher::idleStatus());
        m_status->keepRoomForStatus(Dispatcher::idleStatus());

        const bool toolBarShown = settings.toolbarShown;
        m_actions->toolBarItem()->setChecked(toolBarShown);
        m_area->setToolBarShown(toolBarShown);

        setUpLists();
        // タイマーOFF stays in force across a restart, not only from the next opening of the options.
        m_engine.setSchedulerTimerOff(settings.schedulerOff);
        // The engine has made the history current already (untitled, or today's file).
        setWindowTitle(m_engine.history().caption());
    });
}

void MainWindow::setUpLists() {
    // Models come before widths, because a header has no sections to resize until a model gives it
    // columns. keepBothListsShown goes last because it measures the header and font.
    m_context.errorLog.guard(kModule, QString(), [&] {
        m_area->resultLog()->setModel(&m_engine.resultLog());
        m_area->scheduleList()->setModel(&m_engine.queue());
        setColumnWidths(m_area->resultLog(), kResultLogColumns);
        setColumnWidths(m_area->scheduleList(), kScheduleListColumns);
        m_area->keepBothListsShown();
    });
}

void MainWindow::connectEngine() {
    connect(&m_engine.dispatcher(), &Dispatcher::statusTextChanged, m_status, &MainStatusBar::setStatusText);
    connect(&m_engine.scheduler(), &Scheduler::freeSpaceTextChanged, m_status, &MainStatusBar::setFreeSpaceText);
    // The current text is shown once now, so the panel is not empty until the first change signal
    // arrives.
    m_status->setFreeSpaceText(m_engine.scheduler().freeSpaceText());
    connect(&m_engine.history(), &HistoryController::captionChanged, this, &QWidget::setWindowTitle);

    QueueModel& queue = m_engine.queue();
    // Queue positions count from 1: a click on row 0 selects position 1. Position 0 means nothing
    // is selected, which the next handler relies on.
    connect(m_area->scheduleList(), &QAbstractItemView::clicked, this,
            [&queue](const QModelIndex& index) { queue.setSelectedPosition(index.row() + 1); });
    // The clicked entry has left the queue or was forgotten: nothing stays selected.
    connect(&queue, &QueueModel::selectedPositionChanged, this, [this](int position) {
        // Only a reset to 0 clears the view's selection; any other position leaves it as the click
        // set it.
        if (position == 0)
            m_area->scheduleList()->clearSelection();
    });
    // Both lists send their key presses through eventFilter, so Delete in either list deletes the
    // engine's selected entry.
    m_area->scheduleList()->installEventFilter(this);
    m_area->resultLog()->installEventFilter(this);

    // A run result becomes a notice only while the window is hidden or minimised; otherwise the
    // result log shows it.
    connect(&m_engine, &ScheduleEngine::runActed, this, [this](const QString& processName, const QString& result) {
        if (awayInTray())
            m_notices.add(processName, result);
    });
    // Once a second, showDueNotice shows at most one pending notice in the tray.
    m_noticeTimer.setInterval(1000);
    connect(&m_noticeTimer, &QTimer::timeout, this, &MainWindow::showDueNotice);
    m_noticeTimer.start();
}

void MainWindow::showDueNotice() {
    if (!awayInTray()) {
        m_notices.clear();  // the result log tells it
        return;
    }
    // take is told whether a run is busy, so the notice list decides what is due; an empty result
    // shows nothing.
    if (const std::optional<QString> message = m_notices.take(m_engine.busy()))
        m_tray->showNotice(*message);
}

void MainWindow::addTrayIcon() {
    m_tray->show();
}

void MainWindow::removeTrayIcon() {
    m_tray->remove();
}

void MainWindow::execute(MainCommand command) {
    m_context.errorLog.guard(kModule, m_actions->handlerName(command), [&] {
        // Run-now commands are handled first and return early. All other commands go through the
        // switch, whose default ignores commands it does not list.
        if (const auto code = runNowCode(command)) {
            // The scoped busy cursor stays up until the block ends, so it covers the whole runNow
            // call.
            const BusyCursor busy;
            m_engine.runNow(*code);
            return;
        }
        switch (command) {
            case MainCommand::Reset:
                m_engine.logCommands().reset();
                break;
            case MainCommand::Open: {
                const BusyCursor busy;
                m_engine.history().open();
                break;
            }
            case MainCommand::Save: {
                const BusyCursor busy;
                m_engine.history().save();
                break;
            }
            case MainCommand::SaveAs: {
                const BusyCursor busy;
                m_engine.history().saveAs();
                break;
            }
            case MainCommand::Close:
                endProgram();
                break;
            case MainCommand::ToggleToolBar:
                toggleToolBar();
                break;
            case MainCommand::ToggleStatusBar:
                toggleStatusBar();
                break;
            case MainCommand::Stop:
                m_engine.stopRunning();
                break;
            case MainCommand::ClearQueue:
                m_engine.clearQueue();
                break;
            case MainCommand::Undo:
                // m_undo is created at the end of the constructor, so it exists for every command
                // sent after construction.
                m_undo->trigger();
                break;
            case MainCommand::EditExtensionList:
                openListFile(m_context, extensionListName(), this);
                break;
            case MainCommand::EditBlacklist:
                openListFile(m_context, blacklistName(), this);
                break;
            case MainCommand::ToggleOnlyDeletedLogged:
                // A checkable item has already flipped its check mark when it triggers, so its new
                // state is what the engine receives.
                m_engine.logCommands().setLogOnlyDeleted(m_actions->onlyDeletedLoggedItem()->isChecked());
                break;
            case MainCommand::ToggleAutoSave:
                m_engine.logCommands().setAutoSave(m_actions->autoSaveItem()->isChecked());
                break;
            case MainCommand::ToggleFileNamesLogged:
                m_engine.logCommands().setReportEachItem(m_actions->fileNamesLoggedItem()->isChecked());
                break;
            case MainCommand::Options:
                runOptions();
                break;
            case MainCommand::HelpContents:
                openHelp(false);
                break;
            case MainCommand::HelpSearch:
                openHelp(true);
                break;
            case MainCommand::UpdateCheck:
                askForUpdate();
                break;
            case MainCommand::About:
                m_about->exec();
                break;
            default:
                break;
        }
    });
}

void MainWindow::toggleToolBar() {
    // Reads the mark the item just flipped, stores it in the settings for the next start, and
    // shows or hides the toolbar to match.
    const bool shown = m_actions->toolBarItem()->isChecked();
    m_context.settings().system.toolbarShown = shown;
    m_area->setToolBarShown(shown);
}

void MainWindow::toggleStatusBar() {
    const bool shown = m_actions->statusBarItem()->isChecked();
    m_context.settings().system.statusBarShown = shown;
    m_status->setVisible(shown);
}

void MainWindow::runOptions() {
    // Declared before the dialog so that it is destroyed after it: the timers restart only once
    // the dialog is gone.
    const TimersOffWhileOpen timersOff(m_engine);
    // A fresh dialog each time, built from the settings as they are now.
    OptionsDialog dialog(
        m_context, [this](bool off) { m_engine.setSchedulerTimerOff(off); }, this);
    dialog.exec();
}

void MainWindow::openHelp(bool atSearch) {
    // The help window is created on first use and kept for later calls.
    if (!m_help)
        m_help = std::make_unique<HelpWindow>(helpCollectionFile(m_context.programFolder));
    if (!m_help->isReady()) {
        const QString why = m_help->failureText();
        m_help.reset();  // try again next time: the files may be put in place meanwhile
        m_context.prompter.error(why);
        return;
    }
    if (atSearch)
        m_help->showSearch();
    else
        m_help->showContents();
}

void MainWindow::askForUpdate() {
    // Opens the download page only when the user answers yes.
    if (m_context.prompter.askYesNo(updateQuestion(), programTitle(), Prompter::QuestionIcon::Information))
        m_context.launcher.open(m_context.pages.download);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A Delete press in either list is consumed here and never reaches the list. The engine
    // decides which entry is selected. Every other event goes on to the base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        m_context.errorLog.guard(kModule, ErrorLogLabel::ListView_KeyDown, [&] { m_engine.deleteSelectedEntry(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::endProgram() {
    // With no handler installed, ending does nothing; because closeEvent ignores the close, the
    // window then stays open.
    if (m_endHandler)
        m_endHandler();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the window is never destroyed by a close; the program's end quits it
    // The setting is read at each close, so a change to it takes effect at the next close.
    if (m_context.settings().system.closeToTray)
        closeToTray();
    else
        endProgram();
}

void MainWindow::closeToTray() {
    // Without a notification area a hidden window could never come back: it stays on the
    // taskbar, minimised, and the program keeps running.
    setWindowState(windowState() | Qt::WindowMinimized);
    if (TrayIcon::isAvailable())
        hide();
}

void MainWindow::showFromTray() {
    // Called on the tray's show-window request.
    show();
}

}  // namespace kolvex
