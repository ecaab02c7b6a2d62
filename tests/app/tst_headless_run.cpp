/*
 * Runs the real executable headless with two registrations in its settings file, and checks the
 * log and the folders after it ends. A temporary tree holds files and folders for the program to
 * delete, a CRLF settings file whose PK_PATH points at bulk/ and EM_PATH at tidy/, and a copy of
 * the binary. The test polls the history log until both deletion messages appear, then sends
 * SIGTERM. It then checks the exit code, what is left in each folder, the shape of the history and
 * that the saved settings keep PK_PATH as written.
 */
#include "platform/Account.h"
#include "platform/TextCodec.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace kolvex;

// The real executable, started headless with registrations in its settings file, runs them by
// itself, keeps today's history file and ends in order on SIGTERM.
class HeadlessRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsRegistrationsAndKeepsTodaysHistory();
};

void HeadlessRunTest::runsRegistrationsAndKeepsTodaysHistory() {
    test::TempTree tree;
    const QString user = accountName().value_or(QString());
    // With no account name the user folder is the tree root itself; otherwise it is a subfolder
    // named after the account. Either way it sits beside the copied binary.
    const QString userFolder = user.isEmpty() ? tree.root() : tree.folder(user);
    tree.file(QStringLiteral("bulk/a.tmp"), "a");
    tree.file(QStringLiteral("bulk/b.tmp"), "b");
    QVERIFY(tree.rawFile("bulk/c\xff.tmp", "a name that is not UTF-8"));
    tree.file(QStringLiteral("bulk/keep/inner.txt"), "subfolders are not part of this registration");
    // tidy/empty is the one folder removed, while tidy/full is kept because it holds x.txt.
    tree.folder(QStringLiteral("tidy/empty"));
    tree.file(QStringLiteral("tidy/full/x.txt"), "x");
    const QByteArray ini =
        "[Kolvex]\r\nSYS_AUTO=1\r\nSYS_FC=1\r\n"
        "PK_PATH=" +
        tree.path(QStringLiteral("bulk/")).toUtf8() +
        "\r\nPK_PRO=0\r\nPK_TIME=00\r\nPK_INT=0\r\nPK_SUB=0\r\nPK_TRANS=0\r\nPK_DATE=0\r\n"
        "EM_PATH=" +
        tree.path(QStringLiteral("tidy/")).toUtf8() +
        "\r\nEM_PRO=0\r\nEM_TIME=00\r\nEM_INT=0\r\nEM_SUB=0\r\nEM_TRANS=0\r\n";
    QFile settings(userFolder + QStringLiteral("/Kolvex.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(ini);
    settings.close();
    // The copy runs from the tree, so it takes its user folder from there and not from the build
    // folder.
    QVERIFY(QFile::copy(QStringLiteral(KOLVEX_BINARY), tree.path(QStringLiteral("kolvex"))));

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With the offscreen platform the GUI program starts without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(tree.path(QStringLiteral("kolvex")), {});
    QVERIFY(process.waitForStarted());

    // Each call re-lists the folder and reads the first *.log. The result is empty until a log
    // exists or while it cannot be read, so the polling below just retries.
    const auto historyText = [&] {
        const QStringList logs = QDir(userFolder).entryList({QStringLiteral("*.log")}, QDir::Files);
        return logs.isEmpty() ? QString() : readTextFile(userFolder + u'/' + logs.first()).value_or(QString());
    };
    QTRY_VERIFY_WITH_TIMEOUT(historyText().contains(QStringLiteral("3件のファイルを削除しました。")) &&
                                 historyText().contains(QStringLiteral("1件のフォルダを削除しました。")),
                             20000);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    // Exit code 0 after SIGTERM shows the program ended in order and was not killed.
    QVERIFY(process.waitForFinished(15000));
    QCOMPARE(process.exitCode(), 0);

    QCOMPARE(tree.names(QStringLiteral("bulk")), QStringList{QStringLiteral("keep")});
    QCOMPARE(tree.names(QStringLiteral("tidy")), QStringList{QStringLiteral("full")});
    const QStringList history = splitLines(historyText());
    QCOMPARE(history.first(), QStringLiteral("Kolvex ver 1.2"));
    // Everything after the header line comes in blocks of five lines.
    QCOMPARE((history.size() - 1) % 5, 0);
    // The entry is indented by 20 ASCII spaces and then one full-width space before the file name.
    QVERIFY(history.contains(QString(20, u' ') + QStringLiteral("　a.tmpを削除しました。")));
    QVERIFY(history.contains(QString(20, u' ') + QStringLiteral("　c") + QChar(0xFFFD) +
                             QStringLiteral(".tmpを削除しました。")));
    const QByteArray saved =
        tree.read(user.isEmpty() ? QStringLiteral("Kolvex.ini") : user + QStringLiteral("/Kolvex.ini"));
    QVERIFY(saved.contains("PK_PATH=" + tree.path(QStringLiteral("bulk/")).toUtf8() + "\r\n"));
}

QTEST_GUILESS_MAIN(HeadlessRunTest)
#include "tst_headless_run.moc"
