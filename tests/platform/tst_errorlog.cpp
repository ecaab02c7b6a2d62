/*
 * Checks the error log line and the log that collects such lines. errorLogLine lays out a time, a
 * form name, a procedure name and a failure's number and description as five left-justified fields
 * of 25, 20, 20, 5 and 50 characters, cutting anything longer. ErrorLog, built on a folder and a
 * clock, appends one such line per write to ErrorLog.txt in that folder. guard runs a callable
 * and, when it throws a KolvexError, logs it and reports false. A log whose folder is missing
 * writes nothing and does not create the folder.
 */
#include "platform/ErrorLog.h"
#include "support/FakeClock.h"
#include "support/TempTree.h"

#include <QTest>

using namespace kolvex;

class ErrorLogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineHasFiveFixedWidthFields_data();
    void lineHasFiveFixedWidthFields();
    void appendsLinesInOrder();
    void guardLogsAndReturns();
    void unwritableLogIsGivenUp();
};

// Widths count characters, not bytes: nine Japanese characters are padded to 50, and 60 of them
// are cut to 50.
void ErrorLogTest::lineHasFiveFixedWidthFields_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expectedProcedure");
    QTest::addColumn<QString>("expectedNumber");
    QTest::addColumn<QString>("expectedDescription");
    QTest::newRow("short fields padded") << "Timer1_Timer" << 13 << "型が一致しません。"
                                         << "Timer1_Timer        "
                                         << "13   " << QStringLiteral("型が一致しません。").leftJustified(50);
    // Cut without any mark: "S_SetSyoriList_Sub_and_more" keeps its first 20 characters,
    // "S_SetSyoriList_Sub_a".
    QTest::newRow("long label cut to 20") << "S_SetSyoriList_Sub_and_more" << 5 << "x"
                                          << "S_SetSyoriList_Sub_a"
                                          << "5    " << QStringLiteral("x").leftJustified(50);
    // The number is written in decimal and cut like text: 1234567 keeps "12345".
    QTest::newRow("number cut to five") << "p" << 1234567 << QString(60, u'あ') << QStringLiteral("p").leftJustified(20)
                                        << "12345" << QString(50, u'あ');
}

void ErrorLogTest::lineHasFiveFixedWidthFields() {
    QFETCH(QString, procedure);
    QFETCH(int, number);
    QFETCH(QString, description);
    // The time is written as yyyy/MM/dd HH:mm:ss with zero-padded parts, 19 characters padded to
    // 25.
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5, 7));
    const QString line = errorLogLine(when, QStringLiteral("frmMain"), procedure, Failure{number, description});
    // 25 + 20 + 20 + 5 + 50 = 120, with no separator between the fields and no line ending; write
    // adds the CR LF.
    QCOMPARE(line.size(), 120);
    QCOMPARE(line.left(25), QStringLiteral("2026/12/13 09:05:07").leftJustified(25));
    QCOMPARE(line.mid(25, 20), QStringLiteral("frmMain").leftJustified(20));
    QTEST(line.mid(45, 20), "expectedProcedure");
    QTEST(line.mid(65, 5), "expectedNumber");
    QTEST(line.mid(70, 50), "expectedDescription");
}

// Content already in the file stays at its start, and each write adds one line ending in CR LF
// after it, in call order.
void ErrorLogTest::appendsLinesInOrder() {
    test::TempTree tree;
    tree.file(QStringLiteral("ErrorLog.txt"), "old line\r\n");
    test::FakeClock clock;
    ErrorLog log(tree.root(), clock);
    log.write(QStringLiteral("frmMain"), QStringLiteral("first"), failureOf(FailureKind::TypeMismatch));
    log.write(QStringLiteral("frmOption"), QStringLiteral("second"), failureOf(FailureKind::OutOfRange));
    const QList<QByteArray> lines = tree.read(QStringLiteral("ErrorLog.txt")).split('\n');
    QCOMPARE(lines.size(), 4);  // three lines and the empty rest after the last CR LF
    QCOMPARE(lines[0], QByteArray("old line\r"));
    QVERIFY(lines[1].contains("first") && lines[1].endsWith('\r'));
    QVERIFY(lines[2].contains("second"));
}

void ErrorLogTest::guardLogsAndReturns() {
    test::TempTree tree;
    test::FakeClock clock;
    ErrorLog log(tree.root(), clock);
    bool after = false;
    // The thrown error ends the callable at once, guard returns false, and the logged line names
    // the procedure and the failure's Japanese description. A callable that returns normally makes
    // guard return true and logs nothing, so the file ends with one line.
    QVERIFY(!log.guard(QStringLiteral("frmMain"), QStringLiteral("Timer1_Timer"), [&] {
        throw KolvexError(FailureKind::TypeMismatch);
        after = true;
    }));
    QVERIFY(!after);
    QVERIFY(log.guard(QStringLiteral("frmMain"), QStringLiteral("ok"), [] {}));
    const QString text = QString::fromUtf8(tree.read(QStringLiteral("ErrorLog.txt")));
    QVERIFY(text.contains(QStringLiteral("Timer1_Timer")));
    QVERIFY(text.contains(QStringLiteral("型が一致しません。")));
    QCOMPARE(text.count(u'\n'), 1);
}

void ErrorLogTest::unwritableLogIsGivenUp() {
    test::TempTree tree;
    test::FakeClock clock;
    // The log's folder does not exist; write gives up quietly and does not create it.
    ErrorLog log(tree.path(QStringLiteral("missing")), clock);
    log.write(QStringLiteral("frmMain"), QStringLiteral("x"), failureOf(FailureKind::Internal));  // must not throw
    QVERIFY(!tree.exists(QStringLiteral("missing")));
}

QTEST_GUILESS_MAIN(ErrorLogTest)
#include "tst_errorlog.moc"
