/*
 * Exercises HistoryController over a ResultLogModel and a ContextFixture whose prompter answers
 * file dialogs from queued paths, whose settings turn saving by date on or off and whose clock
 * decides which day's file is current. Manual saving asks for a path only while the history is
 * untitled, and opening replaces the log's rows. Saving by date keeps one file per day in the user
 * folder, written off the user-interface thread by a HistoryWriter that throttles rows, so tests
 * call waitForWrites or flushAutoSave before reading a file back.
 */
#include "log/HistoryController.h"
#include "log/HistoryFile.h"
#include "support/ContextFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// All rows share the same time, process, condition and folder, so two rows compare equal exactly
// when their result texts match.
ResultRow row(const QString& result) {
    return {QStringLiteral("2026/12/01 10:00:00"), QStringLiteral("一括削除"), result, QStringLiteral("削除日付：0"),
            QStringLiteral("/d/")};
}

struct Fixture : ContextFixture {
    ResultLogModel log;
    // Declared after log and built from it, so the model exists before the controller that refers
    // to it.
    HistoryController history{log, context};

    // The day's file is the clock's date as eight digits plus .log in the user folder.
    QString todayPath() const { return userFolder + QStringLiteral("/20261201.log"); }
    QList<ResultRow> fileRows(const QString& path) const { return readHistory(path).rows; }
};

}  // namespace

class HistoryControllerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsUntitled() {
        Fixture f;
        QSignalSpy captions(&f.history, &HistoryController::captionChanged);
        // Without saving by date the caption is the untitled name, and the caption signal fires
        // once.
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        QCOMPARE(f.history.caption(), QStringLiteral("無題 - Kolvex"));
        QCOMPARE(captions.size(), 1);
    }

    void saveOnUntitledAsksForAName() {
        Fixture f;
        f.log.prependRow(row(QStringLiteral("a")));
        // No path answer is queued, so the dialog counts as cancelled: the name stays untitled,
        // nothing is written, and the dialog's caption was the untitled name.
        f.history.save();  // cancelled
        QCOMPARE(f.history.currentName(), QStringLiteral("無題"));
        QCOMPARE(f.prompter.shown.last().caption, QStringLiteral("無題"));
        QCOMPARE(f.tree.names(QStringLiteral("user")), QStringList());

        const QString chosen = f.tree.path(QStringLiteral("user/mine.log"));
        f.prompter.pathAnswers = {chosen};
        f.history.save();
        QCOMPARE(f.history.currentName(), QStringLiteral("mine"));
        QCOMPARE(f.history.caption(), QStringLiteral("mine - Kolvex"));
        QCOMPARE(f.fileRows(chosen), f.log.rows());
        f.history.save();  // named now: no dialog
        // Still only two dialogs, so the third save used the stored path.
        QCOMPARE(f.prompter.shown.size(), 2);
    }

    void saveAsAndOpenProposeTheCurrentName_data() {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("proposed");
        // Untitled proposes the untitled name with a trailing space; a-b.log proposes only a, the
        // part before the dash.
        QTest::newRow("untitled") << QString() << QStringLiteral("/無題 ");
        QTest::newRow("name with a dash") << QStringLiteral("a-b.log") << QStringLiteral("/a");
    }
    void saveAsAndOpenProposeTheCurrentName() {
        QFETCH(QString, savedAs);
        QFETCH(QString, proposed);
        Fixture f;
        if (!savedAs.isEmpty()) {
            f.prompter.pathAnswers = {f.tree.path(QStringLiteral("user/") + savedAs)};
            f.history.saveAs();
        }
        // In both rows saveAs runs again with no answer queued and then open, so the last two
        // dialogs show what each proposes.
        f.history.saveAs();
        f.history.open();
        QCOMPARE(f.prompter.shown.last().kind, QStringLiteral("open"));
        QCOMPARE(f.prompter.shown.last().caption, f.userFolder + proposed);
        QCOMPARE(f.prompter.shown.at(f.prompter.shown.size() - 2).caption, f.userFolder + proposed);
    }

    void openReplacesTheRows() {
        Fixture f;
        // The name from old.log.1 comes out as old, everything from the first dot dropped.
        const QString path = f.tree.path(QStringLiteral("old.log.1"));
        QVERIFY(writeHistory(path, {row(QStringLiteral("x")), row(QStringLiteral("y"))}));
        f.log.prependRow(row(QStringLiteral("before")));
        f.prompter.pathAnswers = {path};
        f.history.open();
        QCOMPARE(f.log.rows(), (QList<ResultRow>{row(QStringLiteral("x")), row(QStringLiteral("y"))}));
        QCOMPARE(f.history.currentName(), QStringLiteral("old"));
        QCOMPARE(f.history.currentPath(), path);
    }

    void openOfADamagedFileKeepsWhatWasRead() {
        Fixture f;
        const QString path = f.tree.path(QStringLiteral("bad.log"));
        // Cutting the last ten bytes damages only the second row: the first is kept, the name is
        // still taken, and one error is logged under btnOpen_Click.
        QByteArray bytes = renderHistory({row(QStringLiteral("x")), row(QStringLiteral("y"))});
        bytes.chop(10);
        f.tree.file(QStringLiteral("bad.log"), bytes);
        f.prompter.pathAnswers = {path};
        f.history.open();
        QCOMPARE(f.log.rows(), QList<ResultRow>{row(QStringLiteral("x"))});
        QCOMPARE(f.history.currentName(), QStringLiteral("bad"));
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("btnOpen_Click")});
    }

    // Opening a file and saving it again, with no new row, leaves its bytes as they were.
    void openedFileIsSavedUnchanged() {
        Fixture f;
        const QString path = f.userFolder + QStringLiteral("/kept.log");
        const ResultRow detail{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("　a を削除しました。"),
                               QStringLiteral(" "), QStringLiteral("/d/a")};
        QVERIFY(writeHistory(path, {row(QStringLiteral("1件のファイルを削除しました。")), detail}));
        const QByteArray original = f.tree.read(QStringLiteral("user/kept.log"));
        // Three rounds show that repeated opening and saving adds no drift.
        for (int round = 0; round < 3; ++round) {
            f.prompter.pathAnswers = {path};
            f.history.open();
            f.history.save();
            QCOMPARE(f.tree.read(QStringLiteral("user/kept.log")), original);
        }
        QVERIFY(f.errorLabels().isEmpty());
    }

    void openIsRefusedWhileSavingByDate() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        // While saving by date, open shows only a warning and no file dialog.
        f.history.open();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, QStringLiteral("warn"));
        QCOMPARE(f.prompter.shown.first().text, HistoryController::refusedWhileAutoSaving());
    }

    void failedSaveIsLoggedAndKeepsTheName() {
        Fixture f;
        // The folder of the path does not exist, so the write fails and the name stays untitled.
        f.prompter.pathAnswers = {f.tree.path(QStringLiteral("missing/folder/x.log"))};
        f.history.save();
        QCOMPARE(f.history.currentName(), QStringLiteral("無題"));
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("btnSave1_Click")});
    }

    void todaysFileIsReadWhenSavingByDate() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        QVERIFY(writeHistory(f.todayPath(), {row(QStringLiteral("earlier"))}));
        f.log.prependRow(row(QStringLiteral("in the list")));
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        QCOMPARE(f.history.caption(), QStringLiteral("20261201 - Kolvex"));
        // Rows already in the list stay on top, the day file's rows follow them.
        QCOMPARE(f.log.rows(), (QList<ResultRow>{row(QStringLiteral("in the list")), row(QStringLiteral("earlier"))}));
    }

    void tickingAutoSaveOpensTodaysFile() {
        Fixture f;
        // Ticking turns the setting on and opens today's file; unticking turns it off but keeps
        // today's name.
        f.history.setAutoSave(true);
        QVERIFY(f.settings.system.saveHistoryByDate);
        QCOMPARE(f.history.currentPath(), f.todayPath());
        f.history.setAutoSave(false);
        QVERIFY(!f.settings.system.saveHistoryByDate);
        QCOMPARE(f.history.currentName(), QStringLiteral("20261201"));
    }

    void changeOfDaySwitchesFiles() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        f.log.prependRow(row(QStringLiteral("late")));
        f.history.rowAdded();
        f.log.prependRow(row(QStringLiteral("later")));
        f.history.rowAdded();  // within a second of the first: waits
        f.history.waitForWrites();
        // Only the first row reached the file, the second being held back by the throttle.
        QCOMPARE(f.fileRows(f.todayPath()).size(), 1);

        f.history.checkChangeOfDay();  // same day: nothing
        QCOMPARE(f.log.rows().size(), 2);
        QVERIFY(writeHistory(f.userFolder + QStringLiteral("/20261202.log"), {row(QStringLiteral("next day"))}));
        // A second past midnight of the next day: checkChangeOfDay writes the held row to the old
        // day's file before switching to the new one.
        f.clock.set(QDateTime(QDate(2026, 12, 2), QTime(0, 0, 1)));
        f.history.checkChangeOfDay();
        f.history.waitForWrites();
        QCOMPARE(f.fileRows(f.todayPath()).size(), 2);  // the old day's last row was not lost
        QCOMPARE(f.history.currentName(), QStringLiteral("20261202"));
        // The new day's file, written beforehand, replaces the rows in the list.
        QCOMPARE(f.log.rows(), QList<ResultRow>{row(QStringLiteral("next day"))});
    }

    // Saving by date writes the first row at once, later ones at most about once a second, and
    // leaves the file as a rewrite after every row would.
    void autoSaveIsThrottled() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        // Fifty rows at once: the first is written at once, the rest are held and must reach the
        // file within three seconds.
        for (int i = 0; i < 50; ++i) {
            f.log.prependRow(row(QString::number(i)));
            f.history.rowAdded();
        }
        f.history.waitForWrites();
        QCOMPARE(f.fileRows(f.todayPath()).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.fileRows(f.todayPath()).size(), 50, 3000);
        f.log.prependRow(row(QStringLiteral("last")));
        f.history.rowAdded();
        // Forces the held write without waiting for the throttle.
        f.history.flushAutoSave();
        f.history.waitForWrites();
        // The bytes must equal a fresh rendering of all 51 rows, exactly what a rewrite after
        // every row would leave.
        QCOMPARE(f.tree.read(QStringLiteral("user/20261201.log")), renderHistory(f.log.rows()));
    }

    // An automatic save is written off the user-interface thread; one that fails is logged as
    // a failed Save is, and the next row tries again.
    void failedAutoSaveIsLogged() {
        Fixture f;
        f.settings.system.saveHistoryByDate = true;
        f.history.resetHistoryName(QStringLiteral("Form_Load"));
        // A folder in place of the file makes every write to it fail.
        f.tree.folder(QStringLiteral("user/20261201.log"));  // a folder where the file belongs
        f.log.prependRow(row(QStringLiteral("a")));
        f.history.rowAdded();
        f.history.waitForWrites();
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("btnSave1_Click")});
        QCOMPARE(f.history.currentName(), QStringLiteral("20261201"));
        // The failure leaves ErrorLog.txt beside the folder, and the name stays the day's.
        QCOMPARE(f.tree.names(QStringLiteral("user")),
                 (QStringList{QStringLiteral("20261201.log"), QStringLiteral("ErrorLog.txt")}));
    }

    // Writes wait their turn: one still waiting gives way to a newer one for the same file, never
    // to one for another file (the old day's last rows at midnight).
    void writerKeepsEveryFilesLastWrite() {
        Fixture f;
        HistoryWriter writer;
        QSignalSpy written(&writer, &HistoryWriter::written);
        const QString first = f.userFolder + QStringLiteral("/a.log");
        const QString second = f.userFolder + QStringLiteral("/b.log");
        QList<ResultRow> rows;
        // Rows 0 to 9 go to a.log, 10 to 19 to b.log, each write holding every row so far; rows
        // are prepended, so a.log must end with rows 9 down to 0 and b.log with all twenty.
        for (int i = 0; i < 20; ++i) {
            rows.prepend(row(QString::number(i)));
            writer.write(i < 10 ? first : second, {renderHistory(rows)});
        }
        writer.waitForWrites();
        QCOMPARE(f.fileRows(first), rows.mid(10));
        QCOMPARE(f.fileRows(second), rows);
        // At least one written signal per file, the first for a.log and the last for b.log, each
        // with success as its second argument.
        QVERIFY(written.size() >= 2);
        QCOMPARE(written.first().first().toString(), first);
        QCOMPARE(written.last().first().toString(), second);
        for (const QList<QVariant>& result : std::as_const(written)) QVERIFY(result.at(1).toBool());
    }

    void noSavingWhenOff() {
        Fixture f;
        f.log.prependRow(row(QStringLiteral("a")));
        // With saving by date off and the history untitled, a new row neither opens a dialog nor
        // writes a file.
        f.history.rowAdded();
        f.history.flushAutoSave();
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(f.tree.names(QStringLiteral("user")), QStringList());
    }
};

QTEST_GUILESS_MAIN(HistoryControllerTest)
#include "tst_historycontroller.moc"
