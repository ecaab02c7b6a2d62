/*
 * Checks S_DeleteBySize through the test harness. Each case builds files of known byte counts in
 * the harness's "in" folder and runs the operation with a size text, a unit and a comparison word.
 * It then compares three things: the names left behind, the report rows and the process name. Rows
 * are strings of message, path and level joined by "|", where per-file detail rows end in 1 and
 * the summary row ends in 0. The harness is rebuilt per case, so no files or rows carry over
 * between data rows.
 */
#include "OperationHarness.h"
#include "operations/Operations.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

class SizeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectsBySize_data();
    void selectsBySize();
    void nonNumericSizeEndsWithoutRow();
    void noFilesGivesNotice();
    void stopAfterFirstDeletion();
};

// The "lead" column is the prefix each detail message is expected to start with. It is a
// full-width space in the two at-most rows and empty in the rest. Thumbs.db, at 100 bytes,
// survives both at-most rows but is taken by "at least 0". The first row shows that a KByte counts
// as 1024 bytes: "1 KByte 以上" starts at s1024, not at s1000.
void SizeTest::selectsBySize_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("judgement");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QString>("lead");
    // Files: s0 (empty), s512, s513, s1023, s1024, s1025, s2000, s1049, Thumbs.db (100 bytes).
    QTest::newRow("at least 1 KByte") << QStringLiteral("1") << QStringLiteral("KByte") << QStringLiteral("以上")
                                      << QStringList{QStringLiteral("s1024"), QStringLiteral("s1025"),
                                                     QStringLiteral("s1049"), QStringLiteral("s2000")}
                                      << QString();
    QTest::newRow("exactly 1 KByte") << QStringLiteral("1") << QStringLiteral("KByte") << QStringLiteral("同一")
                                     << QStringList{QStringLiteral("s1024")} << QString();
    QTest::newRow("at most 0.5 KByte, thumbnail cache stays")
        << QStringLiteral("0.5") << QStringLiteral("KByte") << QStringLiteral("以下")
        << QStringList{QStringLiteral("s0"), QStringLiteral("s512")} << QStringLiteral("　");
    // 1.0005 × 1024 = 1024.512, and this row expects that value rounded to 1025, so only s1025
    // matches exactly.
    QTest::newRow("1024.512 rounds to 1025")
        << QStringLiteral("1.0005") << QStringLiteral("KByte") << QStringLiteral("同一")
        << QStringList{QStringLiteral("s1025")} << QString();
    QTest::newRow("at least 0 takes everything")
        << QStringLiteral("0") << QStringLiteral("Byte") << QStringLiteral("以上")
        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("s0"),    QStringLiteral("s1023"),
                       QStringLiteral("s1024"),     QStringLiteral("s1025"), QStringLiteral("s1049"),
                       QStringLiteral("s2000"),     QStringLiteral("s512"),  QStringLiteral("s513")}
        << QString();
    // An unrecognised unit makes the threshold 0, so "at most 0" selects only the empty file s0.
    QTest::newRow("unknown unit is a threshold of 0")
        << QStringLiteral("5") << QStringLiteral("TByte") << QStringLiteral("以下") << QStringList{QStringLiteral("s0")}
        << QStringLiteral("　");
    // A comparison word outside the three handled ones selects nothing, yet the summary row with a
    // count of 0 is still expected.
    QTest::newRow("unknown judgement selects nothing")
        << QStringLiteral("1") << QStringLiteral("Byte") << QStringLiteral("より大") << QStringList() << QString();
    // 0.001 × 1024 × 1024 = 1048.576, which rounds to 1049, so only s1049 matches and an MByte is
    // 1024 KByte.
    QTest::newRow("megabytes") << QStringLiteral("0.001") << QStringLiteral("MByte") << QStringLiteral("同一")
                               << QStringList{QStringLiteral("s1049")} << QString();
}

void SizeTest::selectsBySize() {
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(QString, judgement);
    QFETCH(QStringList, deleted);
    QFETCH(QString, lead);
    Harness h;
    // Per-file detail rows appear only with this flag; the other tests here see only summary or
    // notice rows.
    h.reportEachItem = true;
    QStringList all;
    for (int bytes : {0, 512, 513, 1023, 1024, 1025, 2000, 1049}) {
        all.append(QStringLiteral("s%1").arg(bytes));
        h.tree.file(QStringLiteral("in/s%1").arg(bytes), QByteArray(bytes, 'x'));
    }
    all.append(QStringLiteral("Thumbs.db"));
    h.tree.file(QStringLiteral("in/Thumbs.db"), QByteArray(100, 't'));
    S_DeleteBySize(h.context(), h.in(), size, unit, judgement, QStringLiteral("0"));

    // Expected rows are one detail per deleted name, built from the lead and the name, plus a
    // summary row whose count is the number of deleted names.
    QStringList remaining = all;
    QStringList expected;
    for (const QString& name : deleted) {
        remaining.removeOne(name);
        expected.append(QStringLiteral("%1%2を削除しました。|~/in/%2|1").arg(lead, name));
    }
    // Sorted so the list matches the order in which tree.names returns entries.
    remaining.sort();
    expected.append(QStringLiteral("%1件のファイルを削除しました。|~/in/|0").arg(deleted.size()));
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    // Both sides are put through the harness's detail sorting, so the order in which files were
    // deleted does not matter.
    QCOMPARE(h.rowsDetailsSorted(), Harness::detailsSorted(expected));
    QCOMPARE(h.processNames().value(0), QStringLiteral("指定サイズファイル削除"));
}

// One harness serves all four sizes. After each call the rows must still be empty and the file
// still present, so any of them producing a row fails at once.
void SizeTest::nonNumericSizeEndsWithoutRow() {
    Harness h;
    h.tree.file(QStringLiteral("in/a"), "x");
    for (const QString& size : {QStringLiteral("abc"), QString(), QStringLiteral("inf"), QStringLiteral("1KB")}) {
        S_DeleteBySize(h.context(), h.in(), size, QStringLiteral("Byte"), QStringLiteral("以上"), QStringLiteral("0"));
        QCOMPARE(h.rows(), QStringList());
        QVERIFY(h.tree.exists(QStringLiteral("in/a")));
    }
}

// Three runs yield a single row. The folder holding only a subfolder gives the "no files" notice.
// The same run with logOnlyDeleted gives none. A run on a folder that does not exist ends
// silently.
void SizeTest::noFilesGivesNotice() {
    Harness h;
    h.tree.folder(QStringLiteral("in/sub"));
    S_DeleteBySize(h.context(), h.in(), QStringLiteral("1"), QStringLiteral("Byte"), QStringLiteral("以上"),
                   QStringLiteral("0"));
    h.logOnlyDeleted = true;
    S_DeleteBySize(h.context(), h.in(), QStringLiteral("1"), QStringLiteral("Byte"), QStringLiteral("以上"),
                   QStringLiteral("0"));
    S_DeleteBySize(h.context(), h.in(QStringLiteral("gone")), QStringLiteral("1"), QStringLiteral("Byte"),
                   QStringLiteral("以上"), QStringLiteral("0"));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("ファイルがありません。|~/in/|0")});
}

void SizeTest::stopAfterFirstDeletion() {
    Harness h;
    h.tree.file(QStringLiteral("in/a"), "x");
    h.tree.file(QStringLiteral("in/b"), "x");
    // The stop is raised on the first delete. Of the two 1-byte files one remains, and the summary
    // still reports the one that went.
    h.files.stopAt(StopTrigger::On::Delete);
    S_DeleteBySize(h.context(), h.in(), QStringLiteral("1"), QStringLiteral("Byte"), QStringLiteral("同一"),
                   QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")).size(), 1);
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

QTEST_GUILESS_MAIN(SizeTest)
#include "tst_size.moc"
