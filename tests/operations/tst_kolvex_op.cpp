#include "support/TempTree.h"

#include <QProcess>
#include <QTest>

using namespace kolvex::test;

// The command-line tool, run as a separate program.
class KolvexOpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrongArgumentsGiveUsage_data();
    void wrongArgumentsGiveUsage();
    void dryRunReportsWithoutTouching();
    void realRunWithOptions();
    void stagingOperationsRunDry_data();
    void stagingOperationsRunDry();
    void runsBlacklistAndTransfer();

private:
    struct Result {
        int exitCode;
        QString out;
        QString err;
    };
    static Result run(const QStringList& arguments);
};

KolvexOpTest::Result KolvexOpTest::run(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(KOLVEX_OP_PATH), arguments);
    process.waitForFinished();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void KolvexOpTest::wrongArgumentsGiveUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown code") << QStringList{QStringLiteral("XX"), QStringLiteral("/tmp"), QStringLiteral("0")};
    QTest::newRow("too few") << QStringList{QStringLiteral("SZ"), QStringLiteral("/tmp"), QStringLiteral("1")};
    QTest::newRow("too many") << QStringList{QStringLiteral("WF"), QStringLiteral("/tmp"), QStringLiteral("0"), QStringLiteral("1")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("WF"), QStringLiteral("/tmp"), QStringLiteral("0")};
    QTest::newRow("user folder without value") << QStringList{QStringLiteral("WF"), QStringLiteral("/tmp"), QStringLiteral("0"), QStringLiteral("--user-folder")};
}

void KolvexOpTest::wrongArgumentsGiveUsage() {
    QFETCH(QStringList, arguments);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.err.startsWith(QStringLiteral("usage: kolvex-op")));
    QVERIFY(result.out.isEmpty());
}

void KolvexOpTest::dryRunReportsWithoutTouching() {
    TempTree tree;
    tree.file(QStringLiteral("in/a"), "same", QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    tree.file(QStringLiteral("in/b"), "same", QDateTime(QDate(2007, 1, 2), QTime(0, 0)));
    const QString folder = tree.path(QStringLiteral("in")) + u'/';
    const Result result = run({QStringLiteral("--dry-run"), QStringLiteral("--detail"), QStringLiteral("WF"), folder,
                               QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("重複ファイル削除\t　bを削除しました。\t%1b\t1\n"
                                        "重複ファイル削除\t1件のファイルを削除しました。\t%1\t0\n")
                             .arg(folder));
    QCOMPARE(tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

void KolvexOpTest::realRunWithOptions() {
    TempTree tree;
    tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    tree.file(QStringLiteral("in/a.txt"));
    tree.file(QStringLiteral("in/b.bin"));
    const QString folder = tree.path(QStringLiteral("in"));
    Result result = run({QStringLiteral("EX"), folder, QStringLiteral("0"), QStringLiteral("--user-folder"),
                         tree.path(QStringLiteral("user")), QStringLiteral("--deleted-only")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("登録外拡張子ファイル削除\t1件のファイルを削除しました。\t%1\t0\n").arg(folder));
    QCOMPARE(tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    result = run({QStringLiteral("--deleted-only"), QStringLiteral("SZ"), folder, QStringLiteral("1"),
                  QStringLiteral("KByte"), QStringLiteral("以上"), QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QString());
}

void KolvexOpTest::stagingOperationsRunDry_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("items");
    QTest::newRow("BL") << QStringList{QStringLiteral("BL"), QStringLiteral("IN/"), QStringLiteral("0")}
                        << QStringLiteral("ブラックリストファイル削除\t　a.txtを削除しました。\tUSER/temp/a.txt\t1\n"
                                          "ブラックリストファイル削除\t1件のファイルを削除しました。\tIN/\t0\n")
                        << QStringLiteral("ブラックリストファイル削除\t削除\tIN/a.txt\t3\t2007/01/02 03:04:05\t"
                                          "キーワード a\t\n");
    QTest::newRow("TR") << QStringList{QStringLiteral("TR"), QStringLiteral("OUT/"), QStringLiteral("IN/"),
                                       QStringLiteral("a"), QStringLiteral("txt")}
                        << QStringLiteral("ファイル転送\t　a.txtを転送しました。\tOUT/a.txt\t1\n"
                                          "ファイル転送\t1件のファイルを転送しました。\tOUT/\t0\n")
                        << QStringLiteral("ファイル転送\t転送\tIN/a.txt\t3\t2007/01/02 03:04:05\t"
                                          "キーワード a、拡張子 txt\tOUT/a.txt\n");
}

// BL and TR run dry like the others: their rows are a real run's, from a staging folder that
// exists only in memory, and the items are the ones a preview lists.
void KolvexOpTest::stagingOperationsRunDry() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, rows);
    QFETCH(QString, items);
    TempTree tree;
    tree.file(QStringLiteral("user/Del.txt"), "a\r\n");
    tree.file(QStringLiteral("in/a.txt"), "abc", QDateTime(QDate(2007, 1, 2), QTime(3, 4, 5)));
    const auto place = [&tree](QString text) {
        return text.replace(QStringLiteral("IN"), tree.path(QStringLiteral("in")))
            .replace(QStringLiteral("OUT"), tree.path(QStringLiteral("out")))
            .replace(QStringLiteral("USER"), tree.path(QStringLiteral("user")));
    };
    for (QString& argument : arguments)
        argument = place(argument);
    const QStringList common{QStringLiteral("--user-folder"), tree.path(QStringLiteral("user"))};

    Result result = run(common + QStringList{QStringLiteral("--dry-run"), QStringLiteral("--detail")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, place(rows));
    result = run(common + QStringList{QStringLiteral("--items")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, place(items));

    QCOMPARE(tree.names(), (QStringList{QStringLiteral("in"), QStringLiteral("user")}));
    QCOMPARE(tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(tree.names(QStringLiteral("user")), QStringList{QStringLiteral("Del.txt")});
}

void KolvexOpTest::runsBlacklistAndTransfer() {
    TempTree tree;
    tree.file(QStringLiteral("user/Del.txt"), "junk\r\n");
    tree.file(QStringLiteral("in/junk.txt"));
    tree.file(QStringLiteral("in/report.xls"));
    const QString in = tree.path(QStringLiteral("in")) + u'/';
    const QString out = tree.path(QStringLiteral("out")) + u'/';
    const QString user = tree.path(QStringLiteral("user"));
    Result result = run({QStringLiteral("--user-folder"), user, QStringLiteral("--detail"), QStringLiteral("BL"), in,
                         QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("ブラックリストファイル削除\t　junk.txtを削除しました。\t%1/temp/junk.txt\t1\n"
                                        "ブラックリストファイル削除\t1件のファイルを削除しました。\t%2\t0\n")
                             .arg(user, in));
    result = run({QStringLiteral("--user-folder"), user, QStringLiteral("TR"), out, in, QStringLiteral("report"),
                  QStringLiteral("xls")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("ファイル転送\t1件のファイルを転送しました。\t%1\t0\n").arg(out));
    QVERIFY(tree.names(QStringLiteral("in")).isEmpty());
    QCOMPARE(tree.names(QStringLiteral("out")), QStringList{QStringLiteral("report.xls")});
}

QTEST_GUILESS_MAIN(KolvexOpTest)
#include "tst_kolvex_op.moc"
