/*
 * Drives a ScheduleEngine whose operation is the scripted FakeOperation and checks, one
 * dispatcherTick at a time, how the dispatcher treats the queue head, the status text, the result
 * log, the dated history file and the stop, clear and shutdown commands. Fixture hands the fake to
 * the engine through a lambda, and dispatcherTick returns while the fake is still in its wait
 * loop, so the fake runs on another thread while the test thread polls its atomics. release holds
 * a run open so its running state can be inspected, and rows, pauseAfter and untilStopped script
 * what it reports. Most tests queue entries, tick once, then wait on runEnded before checking; one
 * test uses the engine's own operation instead of the fake.
 */
#include "log/HistoryFile.h"
#include "operations/Framework.h"
#include "platform/PathNames.h"
#include "schedule/ScheduleEngine.h"
#include "support/ContextFixture.h"
#include "support/SettingTexts.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// An operation that reports the rows it is given, optionally after waiting to be released or
// stopped, and records what it was called with.
struct FakeOperation {
    // A test clears this to hold the call in its wait loop until it is set again or a stop is
    // pending; it is atomic because the test thread writes it while the run's thread reads it.
    std::atomic<bool> release{true};
    // Incremented on entry to each call, so a test can tell whether a second tick started another
    // run while one was held.
    std::atomic<int> calls{0};
    // Only a leading 'D' makes a detail row, because startsWith(u'D') is the only check; any other
    // tag, not just 'S', reports a summary.
    QStringList rows;  // "D:text" for a detail row, "S:text" for a summary
    // code, arguments, the two switches and startedAt are overwritten by every call, so after
    // several runs they describe the last one only.
    OperationCode code = OperationCode::CM;
    OperationArguments arguments;
    bool logOnlyDeleted = false;
    bool reportEachItem = false;
    QDateTime startedAt;
    // Added to context.progress when the context has one, so the status text shows this count as
    // the items done while the call is still held.
    int progressItems = 0;      // counted before waiting
    // Compared with reported before it is incremented, so 10000 puts the pause before the 10001st
    // row; the default -1 never matches, since reported starts at 0.
    int pauseAfter = -1;        // rows reported before a pause longer than a hand-over
    bool untilStopped = false;  // reports detail rows until a stop, then a summary of them
    // Counts every row this fake reports across all its calls; untilStopped also uses it for the
    // generated file names and the summary's number, and the test thread reads it while rows are
    // still going out.
    std::atomic<int> reported{0};

    // Records what it was given, adds its progress count, waits while release is false unless a
    // stop is pending, reports the scripted rows and then, with untilStopped, generated ones; it
    // returns true whatever happened.
    bool operator()(const OperationContext& context, OperationCode entryCode,
                    const OperationArguments& entryArguments) {
        ++calls;
        code = entryCode;
        arguments = entryArguments;
        logOnlyDeleted = context.logOnlyDeleted;
        reportEachItem = context.reportEachItem;
        startedAt = context.now;
        if (context.progress)
            context.progress->fetch_add(progressItems);
        while (!release && !stopPending(context)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const QString name = operationName(entryCode);
        const QString folder = targetFolder(entryArguments);
        for (const QString& row : rows) {
            if (reported++ == pauseAfter)
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            // The text after the two-character tag goes to the sink together with the operation's
            // name and the entry's target folder.
            context.sink.AppendResult(name, row.mid(2), folder, row.startsWith(u'D'));
        }
        // Reports f0, f1, … until a stop is pending, sleeping 1 ms after every hundredth row so
        // that the test thread and the hand-over to the log get time to run.
        while (untilStopped && !stopPending(context)) {
            context.sink.AppendResult(name, QStringLiteral("　f%1 を削除しました。").arg(reported++), folder, true);
            if (reported % 100 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Because the summary is reported after the loop, its number equals the count of detail
        // rows: 3417 details give "3417件…", and the log then holds 3418 rows.
        if (untilStopped)
            context.sink.AppendResult(name, QStringLiteral("%1件のファイルを削除しました。").arg(reported.load()),
                                      folder, false);
        return true;
    }
};

// operation is declared before engine, so it is built first and destroyed last; the lambda
// captures this, so the fake must stay alive as long as a run may still call it.
struct Fixture : ContextFixture {
    FakeOperation operation;
    ScheduleEngine engine{context, [this](const OperationContext& c, OperationCode code, const OperationArguments& a) {
                              return operation(c, code, a);
                          }};

    // Queues one PK entry per folder in a single append call, all with the same time and the
    // arguments "0" and "7"; with two folders the status text shows a count such as 0/2, as
    // headStaysUntilItsOperationEnds expects.
    void queue(const QStringList& folders) {
        QList<QueueEntry> entries;
        for (const QString& folder : folders)
            entries.append({QDateTime(QDate(2026, 12, 1), QTime(10, 0)), OperationCode::PK,
                            BulkArguments{folder, QStringLiteral("0"), QStringLiteral("7")}});
        engine.queue().append(entries);
    }
    // Reads the state column's text of every row, head first, for comparison with runningState()
    // and waitingState().
    QStringList states() {
        QStringList result;
        for (int row = 0; row < engine.queue().rowCount(); ++row)
            result.append(engine.queue().index(row, QueueModel::StateColumn).data().toString());
        return result;
    }
    bool running() { return engine.dispatcher().isRunning(); }
};

}  // namespace

class DispatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The head stays in the queue, marked running, for as long as its operation runs; a second
    // tick meanwhile starts nothing, and once the run ends the next entry is already marked
    // running before its own tick.
    void headStaysUntilItsOperationEnds() {
        Fixture f;
        f.queue({QStringLiteral("a"), QStringLiteral("b")});
        f.operation.release = false;
        f.engine.dispatcherTick();
        QVERIFY(f.running());
        QCOMPARE(f.states(), (QStringList{runningState(), waitingState()}));
        QCOMPARE(f.engine.dispatcher().statusText(), QStringLiteral("一括削除処理を実行中です。（0/2フォルダ完了）"));
        f.engine.dispatcherTick();  // one at a time
        // Gives a second run, if one had wrongly been started, time to increment calls before the
        // count is checked.
        QTest::qWait(20);
        QCOMPARE(f.operation.calls.load(), 1);
        QCOMPARE(f.engine.queue().size(), 2);
        QVERIFY(f.engine.dispatcher().statusText().startsWith(QStringLiteral("一括削除処理を実行中です。")));

        // The spy is created before the release, so a run that ends at once is still caught.
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.operation.release = true;
        QVERIFY(ended.wait(5000));
        QVERIFY(!f.running());
        QCOMPARE(f.states(), QStringList{runningState()});  // the next one is marked
        QCOMPARE(f.engine.queue().head().folder(), QStringLiteral("b"));
        // Both were queued together, as one registration's entries: it is half done.
        QCOMPARE(f.engine.dispatcher().statusText(), QStringLiteral("一括削除処理を実行中です。（1/2フォルダ完了）"));
        // The second entry needs its own tick; the end of the first run does not start it.
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        QVERIFY(f.engine.queue().isEmpty());
        QCOMPARE(f.operation.calls.load(), 2);
    }

    // "both off" leaves SYS_FC as a null string, so a missing value must read as off just as "0"
    // does for LOG.
    void operationGetsTheEntryAndTheSwitches_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("fc");
        QTest::newRow("both off") << QStringLiteral("0") << QString();
        QTest::newRow("both on") << QStringLiteral("1") << QStringLiteral("1");
    }
    void operationGetsTheEntryAndTheSwitches() {
        QFETCH(QString, log);
        QFETCH(QString, fc);
        Fixture f;
        test::setKey(f.settings, QStringLiteral("LOG"), log);
        test::setKey(f.settings, QStringLiteral("SYS_FC"), fc);
        f.queue({QStringLiteral("a")});
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        QCOMPARE(f.operation.code, OperationCode::PK);
        QVERIFY(f.operation.arguments ==
                OperationArguments(BulkArguments{QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("7")}));
        QCOMPARE(f.operation.logOnlyDeleted, log == QStringLiteral("1"));
        QCOMPARE(f.operation.reportEachItem, fc == QStringLiteral("1"));
        // The call's now is the fixture clock's time, which stays put unless a test advances or
        // sets it.
        QCOMPARE(f.operation.startedAt, f.clock.now());
    }

    // Every row is put at the top as it arrives, so the log reads summary, y, x; each row carries
    // the time as yyyy/MM/dd HH:mm:ss, the operation's name, an info text built from the entry's
    // "7", and the folder.
    void rowsArriveInOrderWithTheHeadsInfo() {
        Fixture f;
        f.operation.rows = {QStringLiteral("D:　x を削除しました。"), QStringLiteral("D:　y を削除しました。"),
                            QStringLiteral("S:2件のファイルを削除しました。")};
        f.queue({QStringLiteral("a")});
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        const QList<ResultRow>& rows = f.engine.resultLog().rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (ResultRow{QStringLiteral("2026/12/01 10:00:00"), QStringLiteral("一括削除"),
                                     QStringLiteral("2件のファイルを削除しました。"), QStringLiteral("削除日付：7"),
                                     QStringLiteral("a")}));
        QCOMPARE(rows[1].result, QStringLiteral("　y を削除しました。"));
        QCOMPARE(rows[2].result, QStringLiteral("　x を削除しました。"));
    }

    // A few times a second the status names the folder, the items done so far and the time
    // since the run started, by the program's clock.
    void statusShowsProgressWhileRunning() {
        Fixture f;
        // Only the last name of the folder, "photos", appears in the status; the trailing slash
        // does not leave it empty.
        f.queue({QStringLiteral("/data/photos/")});
        f.operation.release = false;
        f.operation.progressItems = 3;
        QSignalSpy changes(&f.engine.dispatcher(), &Dispatcher::statusTextChanged);
        f.engine.dispatcherTick();
        // Moving the program's clock 65 s ahead while the call is held makes the elapsed part
        // 1:05, and 3 is the fake's progressItems.
        f.clock.advanceSecs(65);
        // Retries until a periodic status update has picked up both the progress count and the
        // clock.
        QTRY_COMPARE_WITH_TIMEOUT(f.engine.dispatcher().statusText(),
                                  QStringLiteral("一括削除処理を実行中です。（photos　3件　1:05）"), 5000);
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.operation.release = true;
        QVERIFY(ended.wait(5000));
        // Once the run ends the status returns to idle at once, and the 600 ms wait below shows
        // the periodic updates stop with the run.
        QCOMPARE(f.engine.dispatcher().statusText(), Dispatcher::idleStatus());
        const qsizetype seen = changes.size();
        QTest::qWait(600);
        QCOMPARE(changes.size(), seen);  // no update once the run has ended
    }

    // The tray's notices hear of runs that deleted or moved something, with their summary row.
    void runsThatActAreAnnounced_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("announced");
        QTest::newRow("three deleted") << 3 << true;
        QTest::newRow("nothing done") << 0 << false;
    }
    // With zero items nothing is announced, although a summary row is still reported; an
    // announcement carries the operation's name and the summary text as its two arguments.
    void runsThatActAreAnnounced() {
        QFETCH(int, items);
        QFETCH(bool, announced);
        Fixture f;
        f.operation.progressItems = items;
        f.operation.rows = {QStringLiteral("D:　x を削除しました。"),
                            QStringLiteral("S:%1件のファイルを削除しました。").arg(items)};
        f.queue({QStringLiteral("a")});
        QSignalSpy acted(&f.engine, &ScheduleEngine::runActed);
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        QCOMPARE(acted.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(acted.first(),
                     (QVariantList{QStringLiteral("一括削除"), QStringLiteral("3件のファイルを削除しました。")}));
    }

    void runningStatusText_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("items");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        const QString in = QStringLiteral("in");
        QTest::newRow("at the start") << in << qint64(0) << qint64(0)
                                      << QStringLiteral("空フォルダ削除処理を実行中です。（in　0件　0:00）");
        QTest::newRow("minutes") << in << qint64(1234) << qint64(601)
                                 << QStringLiteral("空フォルダ削除処理を実行中です。（in　1234件　10:01）");
        QTest::newRow("hours") << in << qint64(5) << qint64(3725)
                               << QStringLiteral("空フォルダ削除処理を実行中です。（in　5件　1:02:05）");
        QTest::newRow("an entry of a registration of several")
            << in << qint64(5) << qint64(65)
            << QStringLiteral("空フォルダ削除処理を実行中です。（2/40フォルダ完了　in　5件　1:05）");
        // A folder's name is shown as it is, also when it looks like a placeholder.
        QTest::newRow("name with %") << QStringLiteral("a%1%3b") << qint64(5) << qint64(3)
                                     << QStringLiteral("空フォルダ削除処理を実行中です。（a%1%3b　5件　0:03）");
    }
    // Only the row whose tag starts with "an entry" passes batchProgress(2, 40), which appears
    // before the folder name. Seconds are shown as m:ss below an hour and h:mm:ss from an hour on:
    // 601 gives 10:01 and 3725 gives 1:02:05.
    void runningStatusText() {
        QFETCH(QString, folder);
        QFETCH(qint64, items);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const QString progress = QString::fromUtf8(QTest::currentDataTag()).startsWith(u"an entry")
                                     ? Dispatcher::batchProgress(2, 40)
                                     : QString();
        QCOMPARE(Dispatcher::runningStatus(QStringLiteral("空フォルダ削除"), folder, items, seconds, progress), text);
    }

    // A registration queued with its two subfolders: from its first entry's start until its last
    // entry's end the status tells how many of its three entries have ended, also between them.
    void statusFollowsARegistrationOfSeveralEntries() {
        // The two subfolders make queueRegistration yield three entries, for r, r/a and r/b; with
        // the one from queue() the queue holds four.
        Fixture f;
        f.tree.folder(QStringLiteral("r/a"));
        f.tree.folder(QStringLiteral("r/b"));
        Registration registration;
        registration.folder = withTrailingSlash(f.tree.path(QStringLiteral("r")));
        registration.active = true;
        registration.subfolders = true;
        registration.toTrash = false;
        registration.days = QStringLiteral("7");
        f.engine.queuer().queueRegistration(OperationCode::PK, registration);
        f.queue({QStringLiteral("other")});  // another registration after it
        QCOMPARE(f.engine.queue().size(), 4);

        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        QStringList seen;
        // The status is read twice per entry, right after the tick starts the run and again after
        // runEnded, giving eight texts.
        for (int entry = 0; entry < 4; ++entry) {
            f.operation.release = false;
            f.engine.dispatcherTick();
            seen.append(f.engine.dispatcher().statusText());
            f.operation.release = true;
            QVERIFY(ended.wait(5000));
            seen.append(f.engine.dispatcher().statusText());
        }
        // The fourth entry, from a separate append, shows the running text with no count while it
        // runs, then idle.
        const QString running = QStringLiteral("一括削除処理を実行中です。");
        QCOMPARE(seen,
                 (QStringList{
                     running + QStringLiteral("（0/3フォルダ完了）"), running + QStringLiteral("（1/3フォルダ完了）"),
                     running + QStringLiteral("（1/3フォルダ完了）"), running + QStringLiteral("（2/3フォルダ完了）"),
                     running + QStringLiteral("（2/3フォルダ完了）"), Dispatcher::idleStatus(), running,
                     Dispatcher::idleStatus()}));
    }

    // The rows of a run reach the log in batches: every row, in the order reported (the newest
    // on top, so the summary above its details), each batch inserted at the top at once.
    void batchesKeepEveryRowInOrder() {
        Fixture f;
        const int details = 20000;
        for (int i = 0; i < details; ++i) f.operation.rows.append(QStringLiteral("D:　f%1 を削除しました。").arg(i));
        f.operation.rows.append(QStringLiteral("S:%1件のファイルを削除しました。").arg(details));
        // The 400 ms pause halfway through is longer than a hand-over, so the rows reach the log
        // in at least two insertions.
        f.operation.pauseAfter = details / 2;  // so that the rows come in more than one batch
        f.queue({QStringLiteral("a")});
        QSignalSpy inserted(&f.engine.resultLog(), &QAbstractItemModel::rowsInserted);
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(10000));

        const QList<ResultRow>& rows = f.engine.resultLog().rows();
        QCOMPARE(rows.size(), details + 1);
        QCOMPARE(rows.first().result, QStringLiteral("%1件のファイルを削除しました。").arg(details));
        QCOMPARE(rows.first().info, QStringLiteral("削除日付：7"));
        // Row 0 is the summary and the newest row is on top, so detail i sits at index details -
        // i: f0 at 20000 and f19999 at 1.
        for (int i = 0; i < details; ++i)
            QCOMPARE(rows[details - i].result, QStringLiteral("　f%1 を削除しました。").arg(i));
        // At least two batches, but fewer than 200, so rows are not inserted one at a time;
        // insertion.at(1) is the first row of rowsInserted, and it must be 0 for every batch.
        QVERIFY(inserted.size() >= 2);
        QVERIFY(inserted.size() < details / 100);
        for (const QList<QVariant>& insertion : std::as_const(inserted)) QCOMPARE(insertion.at(1).toInt(), 0);
    }

    // A run stopped half way, by the stop command or by the exit, keeps every row it reported,
    // its summary last; with saving by date the file holds them all.
    void stoppedRunKeepsEveryRow_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("stop command") << false;
        QTest::newRow("exit") << true;
    }
    void stoppedRunKeepsEveryRow() {
        QFETCH(bool, byExit);
        Fixture f;
        // Saving by date is switched on the same way as in the other tests that read
        // user/20261201.log.
        f.settings.system.saveHistoryByDate = true;
        f.engine.history().resetHistoryName(QStringLiteral("Form_Load"));
        f.operation.untilStopped = true;
        f.queue({QStringLiteral("a")});
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        // Waits until the run has reported more than 3000 rows, so a good part of the rows are
        // already out when it is stopped.
        QTRY_VERIFY(f.operation.reported > 3000);
        QTest::qWait(200);  // some rows handed over, more on their way
        if (byExit) {
            // Shutdown alone must end the run, hand over its rows and write the file, with no wait
            // on runEnded here.
            f.engine.shutdown();
        } else {
            f.engine.stopRunning();
            QVERIFY(ended.wait(5000));
            f.engine.history().waitForWrites();
        }
        // runEnded fires exactly once whichever way the run was stopped.
        QCOMPARE(ended.size(), 1);
        const QList<ResultRow>& rows = f.engine.resultLog().rows();
        // Read after the run has ended, so the count is final and matches the summary's number.
        const int details = f.operation.reported;
        QCOMPARE(rows.size(), details + 1);
        QCOMPARE(rows.first().result, QStringLiteral("%1件のファイルを削除しました。").arg(details));
        QCOMPARE(rows.last().result, QStringLiteral("　f0 を削除しました。"));
        QCOMPARE(rows[1].result, QStringLiteral("　f%1 を削除しました。").arg(details - 1));
        // The file, named after the clock's date, must hold every row of the log, rendered by
        // renderHistory.
        QCOMPARE(f.tree.read(QStringLiteral("user/20261201.log")), renderHistory(rows));
    }

    void stopCommandEndsTheRun() {
        Fixture f;
        f.queue({QStringLiteral("a"), QStringLiteral("b")});
        f.operation.release = false;
        f.engine.dispatcherTick();
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        // stopRunning turns the status to idle at once, before the held run has actually ended.
        f.engine.stopRunning();
        QCOMPARE(f.engine.dispatcher().statusText(), Dispatcher::idleStatus());
        QVERIFY(ended.wait(5000));
        QCOMPARE(f.engine.queue().size(), 1);  // the queue goes on with the next entry
        f.engine.runNow(OperationCode::PK);    // a run-now command clears a request left over
        QVERIFY(!f.engine.dispatcher().stopRequested());
    }

    void clearKeepsTheRunningEntry() {
        Fixture f;
        f.queue({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        f.operation.release = false;
        f.engine.dispatcherTick();
        // Clearing while a run is held removes only the waiting entries and keeps the running
        // head.
        f.engine.clearQueue();
        QCOMPARE(f.engine.queue().size(), 1);
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.operation.release = true;
        QVERIFY(ended.wait(5000));
        QVERIFY(f.engine.queue().isEmpty());
        f.queue({QStringLiteral("d"), QStringLiteral("e")});
        // With no run going, clearing empties the queue completely.
        f.engine.clearQueue();
        QVERIFY(f.engine.queue().isEmpty());
    }

    // At exit the program waits for the running operation; its rows still reach today's file.
    void shutdownWaitsForTheRunAndSavesItsRows() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.engine.history().resetHistoryName(QStringLiteral("Form_Load"));
        f.operation.rows = {QStringLiteral("S:0件のファイルを削除しました。")};
        f.operation.release = false;
        f.queue({QStringLiteral("a")});
        f.engine.dispatcherTick();
        QTest::qWait(20);
        // release stays false, so the fake can only leave its wait loop through a pending stop;
        // shutdown returns only after the run has ended and its rows are saved.
        f.engine.shutdown();
        QVERIFY(!f.running());
        QVERIFY(f.engine.queue().isEmpty());
        // The file read back matches the log row for row, with the single summary row in it.
        QCOMPARE(readHistory(f.userFolder + QStringLiteral("/20261201.log")).rows, f.engine.resultLog().rows());
        QCOMPARE(f.engine.resultLog().rows().size(), 1);
    }

    // Saving by date writes at most about once a second during a run, and everything at its end.
    void manyRowsAreSavedWhenTheRunEnds() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.engine.history().resetHistoryName(QStringLiteral("Form_Load"));
        for (int i = 0; i < 2000; ++i) f.operation.rows.append(QStringLiteral("D:　f%1 を削除しました。").arg(i));
        f.operation.rows.append(QStringLiteral("S:2000件のファイルを削除しました。"));
        f.queue({QStringLiteral("a")});
        QSignalSpy ended(&f.engine.dispatcher(), &Dispatcher::runEnded);
        f.engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        // Waits for the pending writes, since saving during a run happens at most about once a
        // second.
        f.engine.history().waitForWrites();
        QCOMPARE(f.engine.resultLog().rowCount(), 2001);
        QCOMPARE(f.tree.read(QStringLiteral("user/20261201.log")), renderHistory(f.engine.resultLog().rows()));
    }

    // The real bulk deletion, queued by its run-now command, on a temporary folder.
    void runsTheRealOperation() {
        ContextFixture f;
        f.clock.set(QDateTime::currentDateTime());  // the files' own age counts from today
        ScheduleEngine engine(f.context);
        f.tree.file(QStringLiteral("data/a.tmp"));
        f.tree.file(QStringLiteral("data/b.tmp"));
        // The PK settings point at the temporary folder; parseRegistrations turns them into the
        // registration that runNow queues.
        OperationSettings& pk = f.settings[OperationCode::PK];
        pk.PATH = f.tree.path(QStringLiteral("data/"));
        pk.PRO = QStringLiteral("0");
        pk.SUB = QStringLiteral("0");
        parseRegistrations(f.settings);
        // With logEachItem on, each deleted file gets a detail row: two files plus the summary
        // make three rows.
        f.settings.system.logEachItem = true;
        engine.runNow(OperationCode::PK);
        QCOMPARE(engine.queue().size(), 1);
        QSignalSpy ended(&engine.dispatcher(), &Dispatcher::runEnded);
        engine.dispatcherTick();
        QVERIFY(ended.wait(5000));
        QCOMPARE(f.tree.names(QStringLiteral("data")), QStringList());
        QVERIFY(engine.queue().isEmpty());
        QCOMPARE(engine.resultLog().rowCount(), 3);
        QCOMPARE(engine.resultLog().rows().first().result, QStringLiteral("2件のファイルを削除しました。"));
        QCOMPARE(engine.resultLog().rows().first().info, QStringLiteral("削除日付：0"));
    }

    void changeOfDayAtTheEndOfTheTick() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.engine.history().resetHistoryName(QStringLiteral("Form_Load"));
        // A blank row gives the change of day something to clear.
        f.engine.resultLog().prependRow({});
        QSignalSpy captions(&f.engine.history(), &HistoryController::captionChanged);
        // Setting the clock to midnight of the next day lets a tick with an empty queue still
        // notice the new day: the caption names the new date once, and the log is emptied.
        f.clock.set(QDateTime(QDate(2026, 12, 2), QTime(0, 0, 0)));
        f.engine.dispatcherTick();
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().first().toString(), QStringLiteral("20261202 - Kolvex"));
        QCOMPARE(f.engine.resultLog().rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(DispatcherTest)
#include "tst_dispatcher.moc"
