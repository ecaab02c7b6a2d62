#include "WindowFixture.h"

#include "platform/PathNames.h"
#include "support/SettingTexts.h"
#include "ui/main/MainActions.h"
#include "ui/main/MainArea.h"
#include "ui/main/MainStatusBar.h"
#include "ui/main/TrayIcon.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

using namespace kolvex;
using namespace kolvex::test;

namespace {

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// One active registration of every code, each on a folder of its own.
void registerEveryCode(WindowFixture& f) {
    for (const OperationCode code : kAllOperationCodes) {
        if (code == OperationCode::CM)
            continue;
        OperationSettings& s = f.settings[code];
        const QString folder = withTrailingSlash(f.tree.folder(codeText(code)));
        s.PRO = kOff;
        s.TIME = QStringLiteral("00");
        s.INT = QStringLiteral("60");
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
    parseRegistrations(f.settings);
}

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
        test::setKey(f.settings, QStringLiteral("TOOLBAR"), toolbar);
        test::setKey(f.settings, QStringLiteral("STATUSBAR"), statusbar);
        for (const QString& key : {QStringLiteral("LOG"), QStringLiteral("SYS_AUTO"), QStringLiteral("SYS_FC")})
            test::setKey(f.settings, key, switches);
        frmMain& window = f.open();
        window.show();

        const bool toolbarShown = toolbar != kOff;
        const bool statusShown = statusbar != kOff;
        const bool ticked = switches == kOn;
        QCOMPARE(window.actions().toolBarItem()->isChecked(), toolbarShown);
        QCOMPARE(window.area().toolBar()->isVisible(), toolbarShown);
        QCOMPARE(window.actions().statusBarItem()->isChecked(), statusShown);
        QCOMPARE(window.status().isVisible(), statusShown);
        QCOMPARE(window.status().layoutHeight(), statusShown ? 330 : 0);
        QCOMPARE(window.actions().onlyDeletedLoggedItem()->isChecked(), ticked);
        QCOMPARE(window.actions().autoSaveItem()->isChecked(), ticked);
        QCOMPARE(window.actions().fileNamesLoggedItem()->isChecked(), ticked);

        QCOMPARE(window.status().panelText(1), QStringLiteral("処理実行待ちです。"));
        QCOMPARE(window.area().resultLogRect().top == 0, !toolbarShown);
        QCOMPARE(window.area().resultLogRect().height, 2640);
        // The schedule list reaches down to the status bar, or to the bottom when it is off.
        QCOMPARE(window.area().scheduleListRect().bottom(),
                 window.area().layoutWindowHeight() - window.status().layoutHeight() - 780);
        QCOMPARE(window.area().resultLog()->model(), &f.engine.resultLog());
        QCOMPARE(window.area().scheduleList()->model(), &f.engine.queue());
        QCOMPARE(window.area().scheduleList()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("状態"));
    }

    void timerOffHoldsFromTheStart_data() {
        QTest::addColumn<QString>("timerOff");
        QTest::addColumn<bool>("queues");
        QTest::newRow("timer on") << kOff << true;
        QTest::newRow("timer off") << kOn << false;
    }

    void timerOffHoldsFromTheStart() {
        QFETCH(QString, timerOff);
        QFETCH(bool, queues);
        WindowFixture f;
        registerEveryCode(f);  // all due at the first scheduler tick
        test::setKey(f.settings, QStringLiteral("SYS_TIMER"), timerOff);
        f.engine.start();
        f.open();
        QTest::qWait(1300);
        QCOMPARE(!f.engine.queue().isEmpty(), queues);
        f.engine.shutdown();
    }

    void showsWhatTheEngineReports() {
        WindowFixture f;
        frmMain& window = f.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("無題 - Kolvex"));
        Q_EMIT f.engine.scheduler().freeSpaceTextChanged(QStringLiteral("空き容量：1.5GB"));
        QCOMPARE(window.status().panelText(2), QStringLiteral("空き容量：1.5GB"));
        Q_EMIT f.engine.dispatcher().statusTextChanged(QStringLiteral("空フォルダ削除処理を実行中です。"));
        QCOMPARE(window.status().panelText(1), QStringLiteral("空フォルダ削除処理を実行中です。"));
        Q_EMIT f.engine.history().captionChanged(QStringLiteral("20261201 - Kolvex"));
        QCOMPARE(window.windowTitle(), QStringLiteral("20261201 - Kolvex"));
        QCOMPARE(window.status().panelText(3), QStringLiteral("2026/12/01"));
        QCOMPARE(window.status().panelText(4), QStringLiteral("10:00"));
    }

    void runNowQueuesItsOperation_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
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
        frmMain& window = f.open();
        item(window, action)->trigger();
        QCOMPARE(queuedNames(f), QStringList{operationName(OperationCode(code))});
    }

    void queueCommands() {
        WindowFixture f;
        frmMain& window = f.open();
        f.queueEntries(3);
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
        frmMain& window = f.open();
        item(window, action)->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, shown);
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
        test::setKey(f.settings, key, kOff);
        frmMain& window = f.open();
        window.show();
        QAction* toggle = item(window, action);
        toggle->trigger();
        QCOMPARE(test::keyText(f.settings, key), kOn);
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QCOMPARE(test::keyText(f.settings, key), kOff);
        QVERIFY(!toggle->isChecked());
    }

    void barsShowAndHide() {
        WindowFixture f;
        frmMain& window = f.open();
        window.show();
        const int top = window.area().resultLogRect().top;
        QVERIFY(top > 0);
        item(window, QStringLiteral("btnToolBar"))->trigger();
        QVERIFY(!window.area().toolBar()->isVisible());
        QCOMPARE(window.area().resultLogRect().top, 0);
        item(window, QStringLiteral("btnStates"))->trigger();
        QVERIFY(!window.status().isVisible());
        QCOMPARE(window.area().scheduleListRect().bottom(), window.area().layoutWindowHeight() - 780);
        item(window, QStringLiteral("btnToolBar"))->trigger();
        QCOMPARE(window.area().resultLogRect().top, top);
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
        frmMain& window = f.open();
        f.engine.startTimers();
        QAction* command = item(window, action);
        ModalCloser closer;
        qsizetype queuedWhileOpen = -1;
        closer.arm([&] {
            QTest::qWait(1300);
            queuedWhileOpen = f.engine.queue().size();
        });
        command->trigger();
        QCOMPARE(closer.name, QStringLiteral("frmOption"));
        QCOMPARE(queuedWhileOpen, 0);
        QCOMPARE(window.findChildren<QDialog*>(QStringLiteral("frmOption")).size(), 0);  // not kept
        QTRY_VERIFY_WITH_TIMEOUT(!f.engine.queue().isEmpty(), 3000);                     // the scheduler ticks again
        f.engine.shutdown();
    }

    void deleteKey_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("remaining");
        QTest::newRow("nothing clicked") << 0 << 3;
        QTest::newRow("the head stays") << 1 << 3;
        QTest::newRow("the second goes") << 2 << 2;
        QTest::newRow("the third goes") << 3 << 2;
    }

    void deleteKey() {
        QFETCH(int, selected);
        QFETCH(int, remaining);
        WindowFixture f;
        frmMain& window = f.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        f.queueEntries(3);
        QTreeView* list = window.area().scheduleList();
        list->doItemsLayout();
        if (selected > 0) {
            const QRect row = list->visualRect(f.engine.queue().index(selected - 1, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        }
        QCOMPARE(f.engine.queue().selectedPosition(), selected);
        const QString removed = selected > 1 ? f.engine.queue().entries().at(selected - 1).folder() : QString();

        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.engine.queue().size(), remaining);
        QCOMPARE(f.engine.queue().selectedPosition(), selected > 1 ? 0 : selected);
        for (const QueueEntry& e : f.engine.queue().entries()) QVERIFY(e.folder() != removed);
    }

    void deleteKeyFromTheResultLog() {
        WindowFixture f;
        frmMain& window = f.open();
        f.queueEntries(3);
        f.engine.queue().setSelectedPosition(3);
        QTest::keyClick(window.area().resultLog(), Qt::Key_Delete);
        QCOMPARE(f.engine.queue().size(), 2);
        QTest::keyClick(window.area().resultLog(), Qt::Key_A);  // other keys do nothing
        QCOMPARE(f.engine.queue().size(), 2);
    }

    void splitterStaysWithinBounds_data() {
        QTest::addColumn<int>("dragPixels");  // pointer height within the grip
        QTest::addColumn<QString>("expected");
        QTest::newRow("down a little") << 20 << QStringLiteral("moved");
        QTest::newRow("above the result log") << -2000 << QStringLiteral("top");
        QTest::newRow("below the bottom margin") << 2000 << QStringLiteral("bottom");
    }

    void splitterStaysWithinBounds() {
        QFETCH(int, dragPixels);
        QFETCH(QString, expected);
        WindowFixture f;
        frmMain& window = f.open();
        window.show();
        MainArea& area = window.area();
        const TwipRect before = area.resultLogRect();

        area.beginSplitterDrag();
        QVERIFY(area.isSplitterMoving());
        area.moveSplitterDrag(dragPixels);
        const int dragTop = area.dragBarRect().top;
        area.endSplitterDrag();
        QVERIFY(!area.isSplitterMoving());

        const TwipRect after = area.resultLogRect();
        QCOMPARE(after.top, before.top);
        QCOMPARE(after.bottom(), dragTop);
        if (expected == QStringLiteral("moved"))
            QVERIFY(after.height > before.height && after.height < before.height + 400);
        else if (expected == QStringLiteral("top"))
            QCOMPARE(after.height, 0);
        else
            QCOMPARE(after.bottom(), area.layoutWindowHeight() - 1200);
        QCOMPARE(area.scheduleListRect().top, after.bottom() + 50);
    }

    void shrinkingKeepsBothListsInView_data() {
        QTest::addColumn<QString>("toolBar");
        QTest::addColumn<bool>("draggedDown");  // the splitter was dragged to its lowest at the large size
        QTest::newRow("after a large size") << kOn << false;
        QTest::newRow("splitter dragged down first") << kOn << true;
        QTest::newRow("without the toolbar") << kOff << true;
    }

    void shrinkingKeepsBothListsInView() {
        QFETCH(QString, toolBar);
        QFETCH(bool, draggedDown);
        WindowFixture f;
        test::setKey(f.settings, QStringLiteral("TOOLBAR"), toolBar);
        f.queueEntries(3);
        frmMain& window = f.open();
        window.show();
        window.resize(1400, 900);
        QCoreApplication::processEvents();
        MainArea& area = window.area();
        if (draggedDown)
            area.ApplySplitterPosition(1000000);
        for (const QSize size : {QSize(700, 420), QSize(500, 300), QSize(1, 1)}) {
            window.resize(size);
            QCoreApplication::processEvents();
            const QString at = QStringLiteral("%1x%2").arg(window.width()).arg(window.height());
            for (QTreeView* list : {area.resultLog(), area.scheduleList()}) {
                QVERIFY2(area.rect().contains(list->geometry()), qPrintable(at));
                // Its header, a row and its scroll bar are in view.
                const int header = list->header()->height();
                QVERIFY2(list->viewport()->height() >= list->fontMetrics().height(), qPrintable(at));
                QVERIFY2(header > 0 && list->horizontalScrollBar()->isVisible(), qPrintable(at));
            }
            // The grip spans the window's outer width, frame included: only its height must be in view.
            const QRect grip = area.findChild<QWidget*>(QStringLiteral("imgSplitter"))->geometry();
            QVERIFY2(grip.top() >= 0 && grip.bottom() < area.height() && grip.height() > 0, qPrintable(at));
            QVERIFY(grip.bottom() < area.scheduleList()->geometry().top());
        }
    }

    void ctrlQEndsLikeClose_data() {
        QTest::addColumn<QString>("closeToTray");
        QTest::newRow("close box ends") << kOff;
        QTest::newRow("close box goes to the tray") << kOn;
    }

    void ctrlQEndsLikeClose() {
        QFETCH(QString, closeToTray);
        WindowFixture f;
        test::setKey(f.settings, QStringLiteral("SYS_SYSTEM"), closeToTray);
        frmMain& window = f.open();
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
        QTest::newRow("close box with an empty switch ends it") << QString() << true << true;
        QTest::newRow("close box goes to the tray") << kOn << true << false;
        QTest::newRow("閉じる always ends") << kOn << false << true;
    }

    void closing() {
        QFETCH(QString, closeToTray);
        QFETCH(bool, closeBox);
        QFETCH(bool, ends);
        WindowFixture f;
        test::setKey(f.settings, QStringLiteral("SYS_SYSTEM"), closeToTray);
        frmMain& window = f.open();
        window.show();
        if (closeBox)
            window.close();
        else
            item(window, QStringLiteral("btnClose"))->trigger();
        QCOMPARE(f.endCalls, ends ? 1 : 0);
        if (!ends) {
            // Still running, out of the way: hidden to the tray, or minimised where no tray exists.
            QVERIFY(window.isMinimized() || !window.isVisible());
            QCOMPARE(window.isVisible(), !TrayIcon::isAvailable());
        }
    }

    void trayIcon() {
        WindowFixture f;
        test::setKey(f.settings, QStringLiteral("SYS_SYSTEM"), kOn);
        frmMain& window = f.open();
        window.show();
        window.hide();
        Q_EMIT window.tray().icon()->activated(QSystemTrayIcon::Context);
        QVERIFY(!window.isVisible());
        Q_EMIT window.tray().icon()->activated(QSystemTrayIcon::Trigger);  // left click
        QVERIFY(window.isVisible());

        const QStringList captions = [&] {
            QStringList texts;
            for (QAction* a : window.tray().menu()->actions())
                texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
            return texts;
        }();
        QCOMPARE(captions, (QStringList{QStringLiteral("オプション(&O)..."), QStringLiteral("-"),
                                        QStringLiteral("バージョン情報(&A)..."), QStringLiteral("閉じる(&X)")}));
        item(window, QStringLiteral("srtClose"))->trigger();
        QCOMPARE(f.endCalls, 1);
    }

    // Away in the tray, a run that deleted something is told at the icon, with its summary; a
    // run that did nothing is not. Clicking the message brings the window back.
    void trayNoticeOfRunsWhileAway() {
        ContextFixture f;
        test::setKey(f.settings, QStringLiteral("SYS_SYSTEM"), kOn);
        std::atomic<int> items = 0;
        ScheduleEngine engine(f.context, [&items](const OperationContext& c, OperationCode code,
                                                  const OperationArguments& a) {
            c.progress->fetch_add(items);
            c.sink.AppendResult(operationName(code), QStringLiteral("%1件のファイルを削除しました。").arg(items.load()),
                                targetFolder(a), false);
            return true;
        });
        frmMain window(f.context, engine);
        window.setEndHandler([] {});
        window.show();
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
        window.hide();  // as on a desktop with a notification area
        runOnce(0);
        QTest::qWait(1500);
        QCOMPARE(window.tray().lastNotice(), QString());
        runOnce(2);
        QTRY_COMPARE_WITH_TIMEOUT(window.tray().lastNotice(), QStringLiteral("一括削除: 2件のファイルを削除しました。"),
                                  5000);
        QVERIFY(!window.isVisible());
        Q_EMIT window.tray().icon()->messageClicked();
        QVERIFY(window.isVisible());
    }

    void menusAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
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
        frmMain& window = f.open();
        QCOMPARE(item(window, name)->text(), caption);
        QCOMPARE(item(window, name)->shortcut().toString(), shortcut);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
