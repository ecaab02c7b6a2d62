/*
 * Drives a MainWindow built by WindowFixture, whose engine runs no operation, through its menu,
 * toolbar and tray commands, keys, splitter and resizing. Each test checks what those reach: the
 * settings keys, the engine's queue and dispatcher, the prompter's recorded questions, the end
 * handler's call count and the widgets' geometry. Actions are named by object name and found with
 * item(), whether in the window or the tray menu. Tests that start the engine or its timers let
 * the real scheduler tick and end with shutdown; the window state saved when one window is
 * destroyed is read by the next opened on the same fixture.
 */
#include "WindowFixture.h"
#include "support/VisibleLayout.h"

#include "platform/PathNames.h"
#include "ui/main/AboutBox.h"
#include "ui/main/MainActions.h"
#include "ui/main/MainArea.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/TrayIcon.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Maps the widget's origin into window coordinates, so nested widgets can be compared with each
// other and with the window's height; QRect::bottom() is the last pixel row, one less than top
// plus height.
QRect inWindow(const QWidget* widget, const QWidget& window) {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// Settings store switches as these strings.
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// One active registration of every code, each on a folder of its own.
void registerEveryCode(WindowFixture& f) {
    // CM gets no registration; every other code gets a folder named after its code text inside the
    // fixture's tree.
    for (const OperationCode code : kAllOperationCodes) {
        if (code == OperationCode::CM)
            continue;
        OperationSettings& s = f.settings[code];
        const QString folder = withTrailingSlash(f.tree.folder(codeText(code)));
        s.PRO = kOff;
        // Every registration is active and set to the same time and a 60-minute interval, which
        // the callers rely on to have all of them due at the first scheduler tick.
        s.TIME = QStringLiteral("00");
        s.INT = QStringLiteral("60");
        // TR takes a source folder, a destination, a keyword and a type instead of the common
        // keys, so the continue skips those.
        if (code == OperationCode::TR) {
            s.MTPATH = folder;
            s.SKPATH = withTrailingSlash(f.tree.folder(QStringLiteral("dest")));
            s.KEY = QStringLiteral("報告書");
            s.TYPE = QStringLiteral("pdf");
            continue;
        }
        s.PATH = folder;
        s.SUB = kOff;
        s.TRANS = kOn;
        s.SIZE = QStringLiteral("1");
        s.UNI = QStringLiteral("MByte");
        s.JUB = QStringLiteral("以上");
    }
    // The registrations are parsed again after the keys are filled, so the scheduler and the
    // run-now commands see them.
    parseRegistrations(f.settings);
}

// Operation names in queue order, so a compare shows what was queued and in which order.
QStringList queuedNames(WindowFixture& f) {
    QStringList names;
    for (const QueueEntry& e : f.engine.queue().entries()) names.append(operationName(e.code));
    return names;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsFromSettings_data() {
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QString>("statusbar");
        QTest::addColumn<QString>("switches");  // LOG, SYS_AUTO and SYS_FC
        // With every key empty, both bars show and no switch is ticked.
        QTest::newRow("first start: every key empty") << QString() << QString() << QString();
        QTest::newRow("everything on") << kOn << kOn << kOn;
        QTest::newRow("bars off, switches off") << kOff << kOff << kOff;
        QTest::newRow("anything but 0 shows a bar, only 1 ticks a switch")
            << QStringLiteral("x") << QStringLiteral("2") << QStringLiteral("2");
    }

    void loadsFromSettings() {
        QFETCH(QString, toolbar);
        QFETCH(QString, statusbar);
        QFETCH(QString, switches);
        WindowFixture f;
        f.settings.system.TOOLBAR = toolbar;
        f.settings.system.STATUSBAR = statusbar;
        f.settings.system.LOG = f.settings.system.SYS_AUTO = f.settings.system.SYS_FC = switches;
        MainWindow& window = f.open();
        window.show();

        // Bars show unless the key is exactly "0"; switches are ticked only for exactly "1". So
        // "x" shows the toolbar, "2" shows the status bar, and "2" ticks nothing.
        const bool toolbarShown = toolbar != kOff;
        const bool statusShown = statusbar != kOff;
        const bool ticked = switches == kOn;
        QCOMPARE(window.actions().toolBarItem()->isChecked(), toolbarShown);
        QCOMPARE(window.area().toolBar()->isVisible(), toolbarShown);
        QCOMPARE(window.actions().statusBarItem()->isChecked(), statusShown);
        QCOMPARE(window.status().isVisible(), statusShown);
        QCOMPARE(window.actions().onlyDeletedLoggedItem()->isChecked(), ticked);
        QCOMPARE(window.actions().autoSaveItem()->isChecked(), ticked);
        QCOMPARE(window.actions().fileNamesLoggedItem()->isChecked(), ticked);

        QCOMPARE(window.status().panelText(1), QStringLiteral("処理実行待ちです。"));
        // The result log stands right below the toolbar, and the schedule list reaches down to
        // the status bar, or to the window's bottom when it is off.
        const QRect log = inWindow(window.area().resultLog(), window);
        const QRect list = inWindow(window.area().scheduleList(), window);
        // The log begins on the pixel row after the toolbar's last one, or right under the menu
        // bar when the toolbar is hidden.
        QCOMPARE(log.top(),
                 toolbarShown ? inWindow(window.area().toolBar(), window).bottom() + 1 : window.menuBar()->height());
        QVERIFY(log.bottom() < list.top());
        // The list's last row touches the status bar's first, or the window's bottom edge when the
        // status bar is off.
        QCOMPARE(list.bottom() + 1, statusShown ? inWindow(&window.status(), window).top() : window.height());
        QCOMPARE(window.area().resultLog()->model(), &f.engine.resultLog());
        QCOMPARE(window.area().scheduleList()->model(), &f.engine.queue());
        // Column 2 of the schedule list holds the entry's state.
        QCOMPARE(window.area().scheduleList()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("状態"));
    }

    void timerOffHoldsFromTheStart_data() {
        QTest::addColumn<QString>("timerOff");
        QTest::addColumn<bool>("queues");
        QTest::newRow("timer on") << kOff << true;
        QTest::newRow("timer off") << kOn << false;
    }

    // The engine starts before the window opens; after 1300 ms a tick has passed, and the queue
    // fills only when SYS_TIMER is not "1".
    void timerOffHoldsFromTheStart() {
        QFETCH(QString, timerOff);
        QFETCH(bool, queues);
        WindowFixture f;
        registerEveryCode(f);  // all due at the first scheduler tick
        f.settings.system.SYS_TIMER = timerOff;
        f.engine.start();
        f.open();
        QTest::qWait(1300);
        QCOMPARE(!f.engine.queue().isEmpty(), queues);
        f.engine.shutdown();
    }

    // The engine's signals are emitted by hand; each must reach its panel or the title at once,
    // with no event loop between.
    void showsWhatTheEngineReports() {
        WindowFixture f;
        MainWindow& window = f.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("無題 - Kolvex"));
        Q_EMIT f.engine.scheduler().freeSpaceTextChanged(QStringLiteral("空き容量：1.5GB"));
        QCOMPARE(window.status().panelText(2), QStringLiteral("空き容量：1.5GB"));
        Q_EMIT f.engine.dispatcher().statusTextChanged(QStringLiteral("空フォルダ削除処理を実行中です。"));
        QCOMPARE(window.status().panelText(1), QStringLiteral("空フォルダ削除処理を実行中です。"));
        Q_EMIT f.engine.history().captionChanged(QStringLiteral("20261201 - Kolvex"));
        QCOMPARE(window.windowTitle(), QStringLiteral("20261201 - Kolvex"));
        QCOMPARE(window.status().panelText(3), QStringLiteral("2026/12/01"));
        // The caption change also fills panels 3 and 4, checked here against fixed texts.
        QCOMPARE(window.status().panelText(4), QStringLiteral("10:00"));
    }

    void runNowQueuesItsOperation_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        // Each run-now menu item with its code; every code also gets a row for its toolbar button,
        // named "Toolbar1_" plus the code text.
        const std::pair<const char16_t*, OperationCode> rows[] = {
            {u"btnTyohuku", OperationCode::WF}, {u"btnLha", OperationCode::FF},   {u"btnKara", OperationCode::EM},
            {u"btnRegist", OperationCode::EX},  {u"btnBlack", OperationCode::BL}, {u"btnSize", OperationCode::SZ},
            {u"btnTenso", OperationCode::TR},   {u"btnCache", OperationCode::PK},
        };
        for (const auto& [name, code] : rows) {
            const QString menuItem = QString::fromUtf16(name);
            QTest::newRow(qPrintable(menuItem)) << menuItem << int(code);
            const QString button = QStringLiteral("Toolbar1_") + codeText(code);
            QTest::newRow(qPrintable(button)) << button << int(code);
        }
    }

    void runNowQueuesItsOperation() {
        QFETCH(QString, action);
        QFETCH(int, code);
        WindowFixture f;
        registerEveryCode(f);
        MainWindow& window = f.open();
        // With every code registered, one trigger queues exactly one entry, of that code alone.
        item(window, action)->trigger();
        QCOMPARE(queuedNames(f), QStringList{operationName(OperationCode(code))});
    }

    void queueCommands() {
        WindowFixture f;
        MainWindow& window = f.open();
        f.queueEntries(3);
        // Stop only sets the dispatcher's request; the queue is emptied by the separate clear
        // command.
        item(window, QStringLiteral("btnStop"))->trigger();
        QVERIFY(f.engine.dispatcher().stopRequested());
        item(window, QStringLiteral("btnAllClear"))->trigger();
        QVERIFY(f.engine.queue().isEmpty());
    }

    void fileCommandsReachTheHistory_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");  // what the command asked the user
        QTest::newRow("新規") << QStringLiteral("btnNew") << QStringLiteral("ask");
        QTest::newRow("新規 button") << QStringLiteral("Toolbar1_新規") << QStringLiteral("ask");
        QTest::newRow("開く") << QStringLiteral("btnOpen") << QStringLiteral("open");
        QTest::newRow("開く button") << QStringLiteral("Toolbar1_開く") << QStringLiteral("open");
        QTest::newRow("上書き保存") << QStringLiteral("btnSave1") << QStringLiteral("save");
        QTest::newRow("上書き保存 button") << QStringLiteral("Toolbar1_上書き保存") << QStringLiteral("save");
        QTest::newRow("名前を付けて保存") << QStringLiteral("btnSave") << QStringLiteral("save");
    }

    void fileCommandsReachTheHistory() {
        QFETCH(QString, action);
        QFETCH(QString, shown);
        WindowFixture f;
        MainWindow& window = f.open();
        item(window, action)->trigger();
        // Each file command asks exactly one question, of the kind in its row, and the fixture's
        // prompter answers it.
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, shown);
        // Any busy pointer set around the command is removed again after it.
        QCOMPARE(QApplication::overrideCursor(), nullptr);  // the busy pointer is gone again
    }

    void togglesStoreTheirKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::newRow("ツール バー") << QStringLiteral("btnToolBar") << QStringLiteral("TOOLBAR");
        QTest::newRow("ステータス バー") << QStringLiteral("btnStates") << QStringLiteral("STATUSBAR");
        QTest::newRow("削除した項目のみ") << QStringLiteral("btnLog") << QStringLiteral("LOG");
        QTest::newRow("自動保存") << QStringLiteral("mnuAuto") << QStringLiteral("SYS_AUTO");
        QTest::newRow("ファイル名を確認") << QStringLiteral("mnuFileName") << QStringLiteral("SYS_FC");
    }

    void togglesStoreTheirKeys() {
        QFETCH(QString, action);
        QFETCH(QString, key);
        WindowFixture f;
        // Maps a row's key name to its settings field, so each toggle can be checked against the
        // one key it must write.
        const std::map<QString, QString*> keys = {
            {QStringLiteral("TOOLBAR"), &f.settings.system.TOOLBAR},
            {QStringLiteral("STATUSBAR"), &f.settings.system.STATUSBAR},
            {QStringLiteral("LOG"), &f.settings.system.LOG},
            {QStringLiteral("SYS_AUTO"), &f.settings.system.SYS_AUTO},
            {QStringLiteral("SYS_FC"), &f.settings.system.SYS_FC},
        };
        QString& value = *keys.at(key);
        // Each key starts off, so the first trigger must write "1" and the second "0" again.
        value = kOff;
        MainWindow& window = f.open();
        window.show();
        QAction* toggle = item(window, action);
        toggle->trigger();
        QCOMPARE(value, kOn);
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QCOMPARE(value, kOff);
        QVERIFY(!toggle->isChecked());
    }

    void barsShowAndHide() {
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QTreeView* log = window.area().resultLog();
        QTreeView* list = window.area().scheduleList();
        // processEvents lets each show or hide reach the layout before positions are read.
        QCoreApplication::processEvents();
        const int top = inWindow(log, window).top();
        item(window, QStringLiteral("btnToolBar"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!window.area().toolBar()->isVisible());
        // With the toolbar hidden, the log moves up to the menu bar.
        QCOMPARE(inWindow(log, window).top(), window.menuBar()->height());
        item(window, QStringLiteral("btnStates"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!window.status().isVisible());
        QCOMPARE(inWindow(list, window).bottom() + 1, window.height());
        item(window, QStringLiteral("btnToolBar"))->trigger();
        QCoreApplication::processEvents();
        // Showing the toolbar again puts the log back exactly where it began.
        QCOMPARE(inWindow(log, window).top(), top);
    }

    void optionsRunsWithTheTimersStopped_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("menu") << QStringLiteral("btnOption");
        QTest::newRow("tray") << QStringLiteral("srtOption");
    }

    void optionsRunsWithTheTimersStopped() {
        QFETCH(QString, action);
        WindowFixture f;
        registerEveryCode(f);  // all due at the first scheduler tick
        MainWindow& window = f.open();
        // The timers run before the command, so options must stop them itself.
        f.engine.startTimers();
        QAction* command = item(window, action);
        ModalCloser closer;
        // Starts at −1 so a callback that never ran fails the compare instead of passing.
        qsizetype queuedWhileOpen = -1;
        // Armed before the trigger because the options dialog runs modally and blocks until
        // closed; the callback runs inside it, waits past a tick and records the queue size.
        closer.arm([&] {
            QTest::qWait(1300);
            queuedWhileOpen = f.engine.queue().size();
        });
        command->trigger();
        QCOMPARE(closer.name, QStringLiteral("frmOption"));
        QCOMPARE(queuedWhileOpen, 0);
        // The closed dialog is not kept as a child of the window.
        QCOMPARE(window.findChildren<QDialog*>(QStringLiteral("frmOption")).size(), 0);  // not kept
        // Once the dialog closes the timers resume, and the due registrations reach the queue
        // within 3 s.
        QTRY_VERIFY_WITH_TIMEOUT(!f.engine.queue().isEmpty(), 3000);                     // the scheduler ticks again
        f.engine.shutdown();
    }

    void deleteKey_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("remaining");
        // selected is a 1-based row, 0 when nothing is clicked; the head of the queue is never
        // removed by Delete.
        QTest::newRow("nothing clicked") << 0 << 3;
        QTest::newRow("the head stays") << 1 << 3;
        QTest::newRow("the second goes") << 2 << 2;
        QTest::newRow("the third goes") << 3 << 2;
    }

    void deleteKey() {
        QFETCH(int, selected);
        QFETCH(int, remaining);
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.queueEntries(3);
        QTreeView* list = window.area().scheduleList();
        // Lays out the rows just queued so that visualRect gives a place to click.
        list->doItemsLayout();
        if (selected > 0) {
            const QRect row = list->visualRect(f.engine.queue().index(selected - 1, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        }
        QCOMPARE(f.engine.queue().SelectedQueueIndex(), selected);
        // Recorded before the key, so the compare can check that exactly that folder is gone;
        // empty when nothing should go.
        const QString removed = selected > 1 ? f.engine.queue().entries().at(selected - 1).folder() : QString();

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.engine.queue().size(), remaining);
        // Removing a row clears the selection to 0; when nothing is removed, it stays.
        QCOMPARE(f.engine.queue().SelectedQueueIndex(), selected > 1 ? 0 : selected);
        for (const QueueEntry& e : f.engine.queue().entries()) QVERIFY(e.folder() != removed);
    }

    void deleteKeyFromTheResultLog() {
        WindowFixture f;
        MainWindow& window = f.open();
        f.queueEntries(3);
        // The selection is set directly; Delete in the result log removes the selected queue row
        // as well.
        f.engine.queue().setSelectedQueueIndex(3);
        QTest::keyClick(window.area().resultLog(), Qt::Key_Delete);
        QCOMPARE(f.engine.queue().size(), 2);
        QTest::keyClick(window.area().resultLog(), Qt::Key_A);  // other keys do nothing
        QCOMPARE(f.engine.queue().size(), 2);
    }

    void opensAtItsFirstSize() {
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QCoreApplication::processEvents();
        // With no saved state, the window opens at 704 × 376.
        QCOMPARE(window.size(), QSize(704, 376));
        // The result log takes more of the height than the schedule list, as it always did.
        const int log = window.area().resultLog()->height();
        const int list = window.area().scheduleList()->height();
        // The log is taller than the list, but less than twice as tall.
        QVERIFY2(log > list && log < 2 * list, qPrintable(QStringLiteral("%1 %2").arg(log).arg(list)));
        // No header is cut: each column is at least as wide as its title.
        for (QTreeView* view : {window.area().resultLog(), window.area().scheduleList()})
            for (int column = 0; column < view->header()->count(); ++column)
                QVERIFY(view->header()->sectionSize(column) >= view->header()->sectionSizeHint(column));
    }

    void splitterStaysWithinBounds_data() {
        QTest::addColumn<int>("logHeight");  // as the user drags it
        QTest::addColumn<QString>("expected");
        QTest::newRow("down a little") << 200 << QStringLiteral("moved");
        QTest::newRow("above the result log") << 0 << QStringLiteral("top");
        QTest::newRow("below the window") << 5000 << QStringLiteral("bottom");
    }

    void splitterStaysWithinBounds() {
        QFETCH(int, logHeight);
        QFETCH(QString, expected);
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QCoreApplication::processEvents();
        QSplitter* splitter = window.area().splitter();
        // The two panes' total before the drag, which any new split must keep.
        const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
        splitter->setSizes({logHeight, total - logHeight});
        const QList<int> sizes = splitter->sizes();
        QCOMPARE(sizes.value(0) + sizes.value(1), total);
        // A drag inside bounds sets the log to the height asked; above the log it stops at the
        // log's least height, and below the window at the list's least height.
        if (expected == QStringLiteral("moved"))
            QCOMPARE(sizes.value(0), logHeight);
        else if (expected == QStringLiteral("top"))
            QCOMPARE(sizes.value(0), window.area().resultLog()->minimumHeight());
        else
            QCOMPARE(sizes.value(1), window.area().scheduleList()->minimumHeight());
    }

    void shrinkingKeepsBothListsInView_data() {
        QTest::addColumn<QString>("toolBar");
        QTest::addColumn<bool>("draggedDown");  // the splitter was dragged to its lowest at the large size
        QTest::newRow("after a large size") << kOn << false;
        QTest::newRow("splitter dragged down first") << kOn << true;
        QTest::newRow("without the toolbar") << kOff << true;
    }

    // Starts large, optionally with the splitter at its lowest, then shrinks through three sizes;
    // the smallest one is bound by the window's least size.
    void shrinkingKeepsBothListsInView() {
        QFETCH(QString, toolBar);
        QFETCH(bool, draggedDown);
        WindowFixture f;
        f.settings.system.TOOLBAR = toolBar;
        f.queueEntries(3);
        MainWindow& window = f.open();
        window.show();
        window.resize(1400, 900);
        QCoreApplication::processEvents();
        MainArea& area = window.area();
        if (draggedDown)
            area.splitter()->setSizes({100000, 0});
        for (const QSize size : {QSize(700, 420), QSize(500, 300), QSize(1, 1)}) {
            window.resize(size);
            QCoreApplication::processEvents();
            const QString at = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
            QVERIFY2(window.height() >= window.minimumSizeHint().height(), qPrintable(at));
            for (QTreeView* list : {area.resultLog(), area.scheduleList()}) {
                // Each list stays inside the window, with a viewport at least one text line high,
                // its header and its horizontal scroll bar showing.
                QVERIFY2(window.rect().contains(inWindow(list, window)), qPrintable(at));
                // Its header, a row and its scroll bar are in view.
                QVERIFY2(list->viewport()->height() >= list->fontMetrics().height(), qPrintable(at));
                QVERIFY2(list->header()->height() > 0 && list->horizontalScrollBar()->isVisible(), qPrintable(at));
            }
            // The log stays above the list at every size.
            QVERIFY(inWindow(area.resultLog(), window).bottom() < inWindow(area.scheduleList(), window).top());
        }
    }

    void windowIsWhole_data() {
        QTest::addColumn<QSize>("size");  // asked for; the window keeps its least size
        QTest::newRow("first size") << QSize(704, 376);
        QTest::newRow("smallest") << QSize(1, 1);
        QTest::newRow("large") << QSize(1600, 1000);
    }

    // Three queued entries give the list rows; layoutFaults is checked after processEvents lets
    // the resize settle, and the about box is checked the same way.
    void windowIsWhole() {
        QFETCH(QSize, size);
        WindowFixture f;
        f.queueEntries(3);
        MainWindow& window = f.open();
        window.show();
        window.resize(size);
        QCoreApplication::processEvents();
        const QStringList faults = layoutFaults(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        window.aboutBox().show();
        QCoreApplication::processEvents();
        const QStringList aboutFaults = layoutFaults(&window.aboutBox());
        QVERIFY2(aboutFaults.isEmpty(), qPrintable(aboutFaults.join(u'\n')));
    }

    // mnemonicClashes lists Alt keys that two items of the same window share.
    void everyWindowHasItsOwnAltKeys() {
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QCOMPARE(mnemonicClashes(&window), QStringList());
        QCOMPARE(mnemonicClashes(window.tray().menu()), QStringList());
        window.aboutBox().show();
        QCOMPARE(mnemonicClashes(&window.aboutBox()), QStringList());
    }

    void stateIsRememberedAcrossStarts() {
        WindowFixture f;
        {
            MainWindow& window = f.open();
            window.show();
            // The size, the splitter and column 3's width are all set away from their first
            // values, so a restore is told apart from a fresh window.
            window.resize(900, 640);
            QCoreApplication::processEvents();
            const QList<int> sizes = window.area().splitter()->sizes();
            window.area().splitter()->setSizes({120, sizes.value(0) + sizes.value(1) - 120});
            window.area().scheduleList()->header()->resizeSection(3, 321);
            // Destroying the window comes before the next open, which must find the state it left.
            f.window.reset();
        }
        MainWindow& window = f.open();
        window.show();
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), QSize(900, 640));
        QCOMPARE(window.area().splitter()->sizes().value(0), 120);
        QCOMPARE(window.area().scheduleList()->header()->sectionSize(3), 321);
        // The remembered column width is kept apart from the settings file.
        QVERIFY(!f.tree.read(QStringLiteral("user/Kolvex.ini")).contains("321"));

        // A damaged file is as none: the window opens at its first size.
        f.window.reset();
        // A truncated JSON state file makes the window open at its first size, as if no file
        // existed.
        f.tree.file(QStringLiteral("state/kolvex/window-state.json"), "{\"main\": [");
        MainWindow& fresh = f.open();
        fresh.show();
        QCoreApplication::processEvents();
        QCOMPARE(fresh.size(), QSize(704, 376));
    }

    void growingGrowsBothLists() {
        WindowFixture f;
        MainWindow& window = f.open();
        window.show();
        QCoreApplication::processEvents();
        const int log = window.area().resultLog()->height();
        const int list = window.area().scheduleList()->height();
        // 200 pixels more height: the log must gain at least 100 and the list at least 70.
        window.resize(window.width(), window.height() + 200);
        QCoreApplication::processEvents();
        const QString sizes = QStringLiteral("%1 %2 -> %3 %4")
                                  .arg(log)
                                  .arg(list)
                                  .arg(window.area().resultLog()->height())
                                  .arg(window.area().scheduleList()->height());
        // Each takes its share of the new height, as it had of the old.
        QVERIFY2(window.area().resultLog()->height() >= log + 100, qPrintable(sizes));
        QVERIFY2(window.area().scheduleList()->height() >= list + 70, qPrintable(sizes));
    }

    void ctrlQEndsLikeClose_data() {
        QTest::addColumn<QString>("closeToTray");
        QTest::newRow("close box ends") << kOff;
        QTest::newRow("close box goes to the tray") << kOn;
    }

    // Ctrl+Q calls the end handler once, whatever the close box does; the window must be active
    // for the key to reach its shortcut.
    void ctrlQEndsLikeClose() {
        QFETCH(QString, closeToTray);
        WindowFixture f;
        f.settings.system.SYS_SYSTEM = closeToTray;
        MainWindow& window = f.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(f.endCalls, 1);
    }

    void closing_data() {
        QTest::addColumn<QString>("closeToTray");
        QTest::addColumn<bool>("closeBox");  // else the menu's 閉じる
        QTest::addColumn<bool>("ends");
        QTest::newRow("close box ends the program") << kOff << true << true;
        // Only "1" sends the close box to the tray; an empty switch acts as "0".
        QTest::newRow("close box with an empty switch ends it") << QString() << true << true;
        QTest::newRow("close box goes to the tray") << kOn << true << false;
        // The menu's 閉じる ends the program even with the tray switch on.
        QTest::newRow("閉じる always ends") << kOn << false << true;
    }

    void closing() {
        QFETCH(QString, closeToTray);
        QFETCH(bool, closeBox);
        QFETCH(bool, ends);
        WindowFixture f;
        f.settings.system.SYS_SYSTEM = closeToTray;
        MainWindow& window = f.open();
        window.show();
        if (closeBox)
            window.close();
        else
            item(window, QStringLiteral("btnClose"))->trigger();
        QCOMPARE(f.endCalls, ends ? 1 : 0);
        if (!ends) {
            // Still running, out of the way: hidden to the tray, or minimised where no tray exists.
            QVERIFY(window.isMinimized() || !window.isVisible());
            // The window stays visible, minimised, only where no tray exists.
            QCOMPARE(window.isVisible(), !TrayIcon::isAvailable());
        }
    }

    void trayIcon() {
        WindowFixture f;
        f.settings.system.SYS_SYSTEM = kOn;
        MainWindow& window = f.open();
        window.show();
        window.hide();
        // A context activation leaves the hidden window hidden; only a trigger, the left click,
        // shows it.
        Q_EMIT window.tray().icon()->activated(QSystemTrayIcon::Context);
        QVERIFY(!window.isVisible());
        Q_EMIT window.tray().icon()->activated(QSystemTrayIcon::Trigger);  // left click
        QVERIFY(window.isVisible());

        // The tray menu's captions in order, with "-" for a separator.
        const QStringList captions = [&] {
            QStringList texts;
            for (QAction* a : window.tray().menu()->actions())
                texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
            return texts;
        }();
        QCOMPARE(captions, (QStringList{QStringLiteral("オプション(&O)..."), QStringLiteral("-"),
                                        QStringLiteral("バージョン情報(&A)..."), QStringLiteral("閉じる(&X)")}));
        // The tray's 閉じる calls the end handler, just as the window's does.
        item(window, QStringLiteral("srtClose"))->trigger();
        QCOMPARE(f.endCalls, 1);
    }

    // Away in the tray, a run that deleted something is told at the icon, with its summary; a
    // run that did nothing is not. Clicking the message brings the window back.
    void trayNoticeOfRunsWhileAway() {
        // Builds its own engine, whose operation adds the set count to the progress and appends a
        // summary naming it, so each run reports as many deletions as asked.
        ContextFixture f;
        f.settings.system.SYS_SYSTEM = kOn;
        std::atomic<int> items = 0;
        ScheduleEngine engine(f.context, [&items](const OperationContext& c, OperationCode code,
                                                  const OperationArguments& a) {
            c.progress->fetch_add(items);
            c.sink.AppendResult(operationName(code), QStringLiteral("%1件のファイルを削除しました。").arg(items.load()),
                                targetFolder(a), false);
            return true;
        });
        MainWindow window(f.context, engine);
        window.setEndHandler([] {});
        window.show();
        // Queues one bulk deletion due now and runs the dispatcher; the spy is made before the
        // tick so runEnded cannot be missed, and the wait allows up to 5 s.
        const auto runOnce = [&](int count) {
            items = count;
            engine.queue().append(
                {{f.clock.now(), OperationCode::PK, BulkArguments{QStringLiteral("/data/"), kOff, kOff}}});
            QSignalSpy ended(&engine.dispatcher(), &Dispatcher::runEnded);
            engine.dispatcherTick();
            QVERIFY(ended.wait(5000));
        };

        runOnce(4);  // the window is shown: its log tells
        window.close();
        // Hiding after the close leaves the window hidden even where the close only minimised it.
        window.hide();  // as on a desktop with a notification area
        runOnce(0);
        // Gives a late notice time to appear; a run that deleted nothing must leave none.
        QTest::qWait(1500);
        QCOMPARE(window.tray().lastNotice(), QString());
        runOnce(2);
        // The notice joins the operation's name and its summary with a colon.
        QTRY_COMPARE_WITH_TIMEOUT(window.tray().lastNotice(), QStringLiteral("一括削除: 2件のファイルを削除しました。"),
                                  5000);
        QVERIFY(!window.isVisible());
        // Clicking the notice shows the hidden window again.
        Q_EMIT window.tray().icon()->messageClicked();
        QVERIFY(window.isVisible());
    }

    void menusAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Each row gives a command's caption with its & mnemonic and its shortcut in the portable
        // text form.
        QTest::newRow("新規") << QStringLiteral("btnNew") << QStringLiteral("新規(&N)") << QStringLiteral("Ctrl+N");
        QTest::newRow("開く") << QStringLiteral("btnOpen") << QStringLiteral("開く(&O)...") << QStringLiteral("Ctrl+O");
        QTest::newRow("保存") << QStringLiteral("btnSave1") << QStringLiteral("上書き保存(&S)")
                              << QStringLiteral("Ctrl+S");
        QTest::newRow("閉じる") << QStringLiteral("btnClose") << QStringLiteral("閉じる(&X)")
                                << QStringLiteral("Ctrl+Shift+F4");
        QTest::newRow("終了") << QStringLiteral("btnStop") << QStringLiteral("実行中の処理を終了(&E)")
                              << QStringLiteral("Ctrl+E");
        QTest::newRow("オプション") << QStringLiteral("btnOption") << QStringLiteral("オプション(&O)...")
                                    << QStringLiteral("Ctrl+U");
        QTest::newRow("目次") << QStringLiteral("btnHelp") << QStringLiteral("目次(&C)") << QStringLiteral("F1");
    }

    void menusAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        WindowFixture f;
        MainWindow& window = f.open();
        QCOMPARE(item(window, name)->text(), caption);
        QCOMPARE(item(window, name)->shortcut().toString(), shortcut);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
