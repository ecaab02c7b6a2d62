#include "support/TempTree.h"

#include <QProcess>
#include <QTest>

using namespace kolvex::test;

namespace {

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built tool in that working folder.
Result run(const QString& workingFolder, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(KOLVEX_OP_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A blacklist for BL and a file for each of BL and TR to act on.
struct Layout {
    TempTree tree;
    QString in = tree.path(QStringLiteral("in")) + u'/';
    QString out = tree.path(QStringLiteral("out")) + u'/';

    Layout() {
        tree.file(QStringLiteral("work/user/Del.txt"), "junk\r\n");
        tree.file(QStringLiteral("in/junk.txt"));
        tree.file(QStringLiteral("in/report.xls"));
        tree.folder(QStringLiteral("out"));
    }
    QString work() const { return tree.path(QStringLiteral("work")); }
};

}  // namespace

// kolvex-op --user-folder: the list files and the staging folders of BL and TR are in the folder
// named, also when it is named relative to the current folder; a name of no folder is refused.
class KolvexOpUserFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void relativeFolderIsTakenAgainstTheCurrentOne_data();
    void relativeFolderIsTakenAgainstTheCurrentOne();
    void nameOfNoFolderIsRefused_data();
    void nameOfNoFolderIsRefused();
};

void KolvexOpUserFolderTest::relativeFolderIsTakenAgainstTheCurrentOne_data() {
    QTest::addColumn<QString>("userFolder");
    QTest::newRow("relative") << QStringLiteral("user");
    QTest::newRow("relative with dot") << QStringLiteral("./user/");
    QTest::newRow("absolute") << QString();  // the work folder's user folder, by its full path
}

void KolvexOpUserFolderTest::relativeFolderIsTakenAgainstTheCurrentOne() {
    QFETCH(QString, userFolder);
    Layout layout;
    if (userFolder.isEmpty())
        userFolder = layout.tree.path(QStringLiteral("work/user"));
    Result result = run(layout.work(), {QStringLiteral("--user-folder"), userFolder, QStringLiteral("BL"), layout.in,
                                        QStringLiteral("0")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out,
             QStringLiteral("ブラックリストファイル削除\t1件のファイルを削除しました。\t%1\t0\n").arg(layout.in));
    result = run(layout.work(), {QStringLiteral("--user-folder"), userFolder, QStringLiteral("TR"), layout.out,
                                 layout.in, QStringLiteral("report"), QStringLiteral("xls")});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QStringLiteral("ファイル転送\t1件のファイルを転送しました。\t%1\t0\n").arg(layout.out));
    QVERIFY(layout.tree.names(QStringLiteral("in")).isEmpty());
    QCOMPARE(layout.tree.names(QStringLiteral("out")), QStringList{QStringLiteral("report.xls")});
    // The runs were journaled there too.
    QCOMPARE(layout.tree.names(QStringLiteral("work/user")),
             QStringList({QStringLiteral("Del.txt"), QStringLiteral("Journal.db")}));
}

void KolvexOpUserFolderTest::nameOfNoFolderIsRefused_data() {
    QTest::addColumn<QString>("userFolder");
    QTest::newRow("relative, missing") << QStringLiteral("nobody");
    QTest::newRow("relative, a file") << QStringLiteral("user/Del.txt");
    QTest::newRow("absolute, missing") << QStringLiteral("/nonexistent-kolvex-user-folder");
}

void KolvexOpUserFolderTest::nameOfNoFolderIsRefused() {
    QFETCH(QString, userFolder);
    Layout layout;
    const Result result = run(layout.work(), {QStringLiteral("--user-folder"), userFolder, QStringLiteral("BL"),
                                              layout.in, QStringLiteral("0")});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY(result.err.contains(userFolder));
    QCOMPARE(layout.tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("junk.txt"), QStringLiteral("report.xls")}));
}

QTEST_GUILESS_MAIN(KolvexOpUserFolderTest)
#include "tst_kolvex_op_user_folder.moc"
