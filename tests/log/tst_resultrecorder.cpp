/*
 * Checks ResultRecorder, which puts reported results into a ResultLogModel with the newest on top,
 * and ResultLogCommands, which set the log options and reset the log. A summary row gets a time,
 * the name, the result, the 情報 handed with it and the path; a detail row gets blanks for time,
 * name and 情報. With saving by date on, HistoryController writes the log to a dated file in the
 * user folder, and the tests wait for those writes before reading it. Reset either asks the
 * fixture's prompter or, while saving by date, only warns.
 */
#include "log/HistoryFile.h"
#include "log/ResultLogCommands.h"
#include "log/ResultRecorder.h"
#include "support/ContextFixture.h"
#include "support/SettingTexts.h"

#include <QSignalSpy>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Members are built in declaration order, so the log exists before the history controller, and
// both exist before the recorder and commands that take them by reference.
struct Fixture : ContextFixture {
    ResultLogModel log;
    HistoryController history{log, context};
    ResultRecorder recorder{log, history, context};
    ResultLogCommands commands{log, history, context};
};

}  // namespace

class ResultRecorderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cells_data() {
        QTest::addColumn<bool>("isDetail");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("summary") << false
                                 << QStringList{QStringLiteral("2026/12/01 10:00:00"), QStringLiteral("空フォルダ削除"),
                                                QStringLiteral("2件のフォルダを削除しました。"),
                                                QStringLiteral("フォルダ：data"), QStringLiteral("/d/")};
        // A detail row shows one blank in the time, name and 情報 columns and keeps its result and
        // path.
        QTest::newRow("detail") << true
                                << QStringList{QStringLiteral(" "), QStringLiteral(" "),
                                               QStringLiteral("2件のフォルダを削除しました。"), QStringLiteral(" "),
                                               QStringLiteral("/d/")};
    }
    void cells() {
        QFETCH(bool, isDetail);
        QFETCH(QStringList, cells);
        Fixture f;
        f.recorder.appendRow(QStringLiteral("空フォルダ削除"), QStringLiteral("2件のフォルダを削除しました。"),
                             QStringLiteral("/d/"), isDetail, QStringLiteral("フォルダ：data"));
        QCOMPARE(f.log.rowCount(), 1);
        QStringList shown;
        // Reads each column's display data, so the check covers what a view shows, not only the
        // stored row.
        for (int column = 0; column < f.log.columnCount(); ++column)
            shown.append(f.log.index(0, column).data().toString());
        QCOMPARE(shown, cells);
    }

    void newestRowOnTop() {
        Fixture f;
        // The detail is reported first and its summary after it.
        f.recorder.appendRow(QStringLiteral("一括削除"), QStringLiteral("　a を削除しました。"), QStringLiteral("/d/a"),
                             true, QStringLiteral("削除日付：0"));
        f.recorder.appendRow(QStringLiteral("一括削除"), QStringLiteral("1件のファイルを削除しました。"),
                             QStringLiteral("/d/"), false, QStringLiteral("削除日付：0"));
        // The row reported later ends up on top.
        QCOMPARE(f.log.rows().at(0).result, QStringLiteral("1件のファイルを削除しました。"));
        QCOMPARE(f.log.rows().at(1).path, QStringLiteral("/d/a"));
    }

    // The 情報 comes with the row, not from the queue: a summary reported when no entry is
    // queued any more (the queue was cleared under it) still gets its own, and nothing fails.
    void summaryTakesTheInfoHandedWithIt() {
        Fixture f;
        f.recorder.appendRow(QStringLiteral("一括削除"), QStringLiteral("r"), QStringLiteral("/d/"), false,
                             QStringLiteral("削除日付：7"));
        QCOMPARE(f.log.rowCount(), 1);
        QCOMPARE(f.log.rows().first().info, QStringLiteral("削除日付：7"));
        // Nothing was shown to the user.
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // A batch goes in at once, the last reported row on top, its summary with the 情報 handed
    // with it; the history file follows.
    void batchInsertsInOrder() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        // Counts rowsInserted signals: each batch must arrive as one insertion, not one per row.
        QSignalSpy inserted(&f.log, &QAbstractItemModel::rowsInserted);
        const QString info = QStringLiteral("削除日付：0");
        f.recorder.appendRows(
            {{QStringLiteral("一括削除"), QStringLiteral("　a を削除しました。"), QStringLiteral("/d/a"), true},
             {QStringLiteral("一括削除"), QStringLiteral("　b を削除しました。"), QStringLiteral("/d/b"), true}},
            info);
        f.recorder.appendRows(
            {{QStringLiteral("一括削除"), QStringLiteral("　c を削除しました。"), QStringLiteral("/d/c"), true},
             {QStringLiteral("一括削除"), QStringLiteral("3件のファイルを削除しました。"), QStringLiteral("/d/"),
              false}},
            info);
        QCOMPARE(inserted.size(), 2);
        QStringList results;
        for (const ResultRow& row : f.log.rows()) results.append(row.result);
        QCOMPARE(results,
                 (QStringList{QStringLiteral("3件のファイルを削除しました。"), QStringLiteral("　c を削除しました。"),
                              QStringLiteral("　b を削除しました。"), QStringLiteral("　a を削除しました。")}));
        // Only the summary carries the 情報 handed with the batch.
        QCOMPARE(f.log.rows().first().info, info);
        // The detail right below it shows a blank instead.
        QCOMPARE(f.log.rows().at(1).info, QStringLiteral(" "));
        f.history.flushAutoSave();  // the second batch came within the first save's second
        // The writes finish on their own schedule, so this waits for them before the file is read.
        f.history.waitForWrites();
        // The dated file holds exactly what a full render of the log gives.
        QCOMPARE(f.tree.read(QStringLiteral("user/20261201.log")), renderHistory(f.log.rows()));
    }

    void savesByDate() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        f.recorder.appendRow(QStringLiteral("一括削除"), QStringLiteral("r"), QStringLiteral("/d/"), false, QString());
        f.history.waitForWrites();
        // The saved file parses back to exactly the rows in the log.
        QCOMPARE(readHistory(f.userFolder + QStringLiteral("/20261201.log")).rows, f.log.rows());
    }

    void toggles() {
        Fixture f;
        f.commands.setLogOnlyDeleted(true);
        f.commands.setReportEachItem(true);
        QVERIFY(f.settings.system.logOnlyDeleted);
        QVERIFY(f.settings.system.logEachItem);
        f.commands.setLogOnlyDeleted(false);
        f.commands.setReportEachItem(false);
        QVERIFY(!f.settings.system.logOnlyDeleted);
        QVERIFY(!f.settings.system.logEachItem);
        f.commands.setAutoSave(true);
        // Turning auto save on sets saving by date.
        QVERIFY(f.settings.system.saveHistoryByDate);
    }

    void reset_data() {
        QTest::addColumn<QString>("autoSave");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QString>("shownKind");
        // With SYS_AUTO at 1 the reset is refused with a warning and the row stays, even though a
        // yes answer is queued.
        QTest::newRow("refused while saving by date")
            << QStringLiteral("1") << QList<bool>{true} << 1 << QStringLiteral("warn");
        QTest::newRow("answered no") << QStringLiteral("0") << QList<bool>{false} << 1 << QStringLiteral("ask");
        // A yes clears the row, and the history name goes back to 無題.
        QTest::newRow("answered yes") << QStringLiteral("0") << QList<bool>{true} << 0 << QStringLiteral("ask");
    }
    void reset() {
        QFETCH(QString, autoSave);
        QFETCH(QList<bool>, answers);
        QFETCH(int, rowsLeft);
        QFETCH(QString, shownKind);
        Fixture f;
        test::setKey(f.settings, QStringLiteral("SYS_AUTO"), autoSave);
        f.settings.system.historyName = QStringLiteral("named");
        // One empty row, so that a clear shows up in rowCount.
        f.log.prependRow({});
        f.prompter.yesNoAnswers = answers;
        f.commands.reset();
        QCOMPARE(f.log.rowCount(), rowsLeft);
        // Exactly one prompt appears in each case, of the kind the row names.
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, shownKind);
        QCOMPARE(f.history.currentName(), rowsLeft == 0 ? QStringLiteral("無題") : QStringLiteral("named"));
    }
};

QTEST_GUILESS_MAIN(ResultRecorderTest)
#include "tst_resultrecorder.moc"
