// 元に戻す in the main window: from the chosen rows of the result log, on the worker, with rows of
// its own; disabled, with the reason in the status bar, for rows of permanent deletions.
#include "WindowFixture.h"

#include "support/FileTimes.h"

#include "ui/main/MainArea.h"
#include "ui/main/MainStatusBar.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

using namespace kolvex;
using namespace kolvex::test;

class UndoCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undoesTheChosenRows_data();
    void undoesTheChosenRows();
    void permanentDeletionsCannotBeUndone();
};

namespace {

// A window whose engine runs the real operations, with a trash under a temporary HOME.
struct Fixture : ContextFixture {
    TempTree home;
    TempTree data;
    std::unique_ptr<ScheduleEngine> engine;
    std::unique_ptr<MainWindow> window;

    // Points HOME at the temporary tree and unsets XDG_DATA_HOME so that the trash, which the
    // fixture's own comment places under HOME, lands inside the test's tree. Item logging is
    // switched on before the engine and window are built.
    Fixture() {
        qputenv("HOME", home.root().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        settings.system.logEachItem = true;  // a detail row per item
        engine = std::make_unique<ScheduleEngine>(context);
        window = std::make_unique<MainWindow>(context, *engine);
        window->setEndHandler([] {});
    }

    // The spy is attached before `start` runs, so a runEnded emitted during `start` itself is
    // still counted. The result is false when no run ends within 10 seconds.
    bool runAndWait(const std::function<void()>& start) {
        QSignalSpy ended(&engine->dispatcher(), &Dispatcher::runEnded);
        start();
        return ended.wait(10000);
    }
    // Files older than the fake clock's day, so that a bulk deletion takes them.
    void file(const QString& name) const { QVERIFY(setModifiedSeconds(data.file(name, name.toUtf8()), 1600000000)); }
    bool runBulk(const QString& recycle) {
        // Queues a single bulk operation, due at the clock's current time, over the data folder.
        // The tests pass "1" for a deletion that undo can reverse and "0" for a permanent one. One
        // dispatcher tick then starts the operation.
        engine->queue().append({{clock.now(), OperationCode::PK, BulkArguments{data.rootSlash(), recycle, {}}}});
        return runAndWait([this] { engine->dispatcherTick(); });
    }
    QTreeView& log() const { return *window->area().resultLog(); }
    // Clearing first means rows chosen by an earlier call are dropped. Each index is selected as a
    // whole row.
    void choose(const QList<int>& rows) const {
        log().selectionModel()->clearSelection();
        for (const int row : rows)
            log().selectionModel()->select(log().model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAction* undo() const { return item(*window, QStringLiteral("mnuUndo")); }
    // Row 0 is the newest summary line, so after each run it holds that run's result.
    QString topText() const { return engine->resultLog().row(0).result; }
};

}  // namespace

void UndoCommandTest::undoesTheChosenRows_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("back");
    // Each file's detail row, then the summary on top.
    QTest::newRow("summary row") << QList<int>{0} << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")};
    QTest::newRow("one detail row") << QList<int>{1} << QStringList{QStringLiteral("<row 1>")};
    QTest::newRow("both detail rows") << QList<int>{1, 2}
                                      << QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")};
}

void UndoCommandTest::undoesTheChosenRows() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, back);
    Fixture f;
    f.file(QStringLiteral("a.bin"));
    f.file(QStringLiteral("b.bin"));
    QVERIFY(f.runBulk(QStringLiteral("1")));
    // Which file detail row 1 records depends on the order the run deleted the files. The
    // single-row case therefore takes its expected name from that row's path.
    if (back == QStringList{QStringLiteral("<row 1>")})
        back = {QFileInfo(f.engine->resultLog().row(1).path).fileName()};
    // Both files are gone, and undo stays disabled while no row is chosen.
    QCOMPARE(f.topText(), QStringLiteral("2件のファイルを削除しました。"));
    QVERIFY(f.data.names().isEmpty());
    QVERIFY(!f.undo()->isEnabled());

    f.choose(rows);
    QVERIFY(f.undo()->isEnabled());
    // Undo runs as a run of its own on the worker, so the test waits for runEnded just as it does
    // for the deletion.
    QVERIFY(f.runAndWait([&f] { f.undo()->trigger(); }));
    QCOMPARE(f.data.names(), back);
    QCOMPARE(f.topText(), QStringLiteral("%1件の項目を元に戻しました。").arg(back.size()));
    // The undo writes its own rows: a summary at row 0, then one detail row per restored item in
    // rows 1 to n. That is why rows 1 through back.size() are read below.
    QCOMPARE(f.engine->resultLog().row(0).name, QStringLiteral("元に戻す"));
    QStringList restoredRows;
    for (int row = 1; row <= back.size(); ++row) restoredRows.append(f.engine->resultLog().row(row).result);
    // Sorting removes any dependence on the order of the detail rows. `back` is already in name
    // order, so `expected` needs no sort.
    restoredRows.sort();
    QStringList expected;
    for (const QString& name : back) expected.append(QStringLiteral("　%1を元に戻しました。").arg(name));
    QCOMPARE(restoredRows, expected);
    QVERIFY(f.engine->queue().isEmpty());
}

void UndoCommandTest::permanentDeletionsCannotBeUndone() {
    Fixture f;
    f.file(QStringLiteral("a.bin"));
    QVERIFY(f.runBulk(QStringLiteral("0")));
    // Row 0 is the summary and row 1 is the single file's detail row. Each must disable undo and
    // put the same reason in status panel 1.
    for (const int row : {0, 1}) {
        f.choose({row});
        QVERIFY(!f.undo()->isEnabled());
        QCOMPARE(f.window->status().panelText(1), QStringLiteral("完全に削除した項目は元に戻せません。"));
    }
}

QTEST_MAIN(UndoCommandTest)
#include "tst_undocommand.moc"
