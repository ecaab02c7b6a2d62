#include "app/UserFiles.h"
#include "platform/Account.h"
#include "platform/Failure.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"
#include "support/TempTree.h"

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTest>

#include <unistd.h>
#include <csignal>

using namespace kolvex;

// Start-up and exit of the real executable, copied into an empty folder and run headless.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userFolderIsNamedAfterTheAccount();
    void createsOnlyWhatIsMissing();
    void accountFolderBesideOrInTheDataHome_data();
    void accountFolderBesideOrInTheDataHome();
    void firstStartThenSigtermWritesEveryKey_data();
    void firstStartThenSigtermWritesEveryKey();
    void handEditedFileIsCleanedAtExit_data();
    void handEditedFileIsCleanedAtExit();
    void unwritableProgramFolderEndsCleanly();

private:
    // Copies the executable into the tree, starts it, waits, sends the signal; returns the exit code.
    static int runAndSignal(const test::TempTree& tree, int signal);
};

int StartupTest::runAndSignal(const test::TempTree& tree, int signal) {
    const QString program = tree.path(QStringLiteral("kolvex"));
    if (!QFile::exists(program))
        QFile::copy(QStringLiteral(KOLVEX_BINARY), program);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForStarted())
        return -1;
    QTest::qWait(1500);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    if (!process.waitForFinished(15000)) {
        process.kill();
        return -2;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3;
}

void StartupTest::userFolderIsNamedAfterTheAccount() {
    const UserFiles named = userFilesFor(QStringLiteral("/opt/kolvex/"), QStringLiteral("alice"));
    QCOMPARE(named.userFolder, QStringLiteral("/opt/kolvex/alice"));
    QCOMPARE(named.settingsFile, QStringLiteral("/opt/kolvex/alice/Kolvex.ini"));
    const UserFiles unnamed = userFilesFor(QStringLiteral("/opt/kolvex"), QString());
    QCOMPARE(unnamed.settingsFile, QStringLiteral("/opt/kolvex/Kolvex.ini"));
}

void StartupTest::createsOnlyWhatIsMissing() {
    test::TempTree tree;
    const UserFiles files = userFilesFor(tree.root(), QStringLiteral("bob"));
    ensureSettingsFile(files);
    QCOMPARE(tree.read(QStringLiteral("bob/Kolvex.ini")), QByteArray("[Kolvex]\r\n"));
    tree.file(QStringLiteral("bob/Kolvex.ini"), "[Kolvex]\r\nLOG=1\r\n");
    ensureSettingsFile(files);  // an existing file is left alone
    QCOMPARE(tree.read(QStringLiteral("bob/Kolvex.ini")), QByteArray("[Kolvex]\r\nLOG=1\r\n"));
    tree.file(QStringLiteral("carol"));  // a file where the folder should go
    QVERIFY_THROWS_EXCEPTION(KolvexError, ensureSettingsFile(userFilesFor(tree.root(), QStringLiteral("carol"))));
}

void StartupTest::accountFolderBesideOrInTheDataHome_data() {
    QTest::addColumn<bool>("installed");  // <prefix>/bin beside <prefix>/share/kolvex
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expected");  // in the tree
    QTest::newRow("portable copy") << false << QStringLiteral("dave") << QStringLiteral("usr/bin/dave");
    QTest::newRow("installed") << true << QStringLiteral("dave") << QStringLiteral("data/kolvex/dave");
    QTest::newRow("installed, no account name") << true << QString() << QStringLiteral("data/kolvex");
}

// The folders above the user folder are made only in the data folder: beside the program, the
// program's own folder exists.
void StartupTest::accountFolderBesideOrInTheDataHome() {
    QFETCH(bool, installed);
    QFETCH(QString, account);
    QFETCH(QString, expected);
    test::TempTree tree;
    tree.folder(QStringLiteral("usr/bin"));
    if (installed)
        tree.folder(QStringLiteral("usr/share/kolvex"));
    qputenv("XDG_DATA_HOME", tree.path(QStringLiteral("data")).toUtf8());  // not there yet
    const UserFiles files = chooseUserFiles(tree.path(QStringLiteral("usr/bin")), account);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(files.userFolder, tree.path(expected));
    QCOMPARE(files.besideProgram, !installed);
    ensureSettingsFile(files);
    QCOMPARE(tree.read(expected + QStringLiteral("/Kolvex.ini")), QByteArray("[Kolvex]\r\n"));
}

void StartupTest::firstStartThenSigtermWritesEveryKey_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void StartupTest::firstStartThenSigtermWritesEveryKey() {
    QFETCH(int, signal);
    test::TempTree tree;
    QCOMPARE(runAndSignal(tree, signal), 0);
    const QString user = accountName().value_or(QString());
    QStringList expected{QStringLiteral("[Kolvex]")};
    for (const SettingKey& key : saveOrder()) expected.append(key.name + u'=');
    QCOMPARE(tree.read(user + QStringLiteral("/Kolvex.ini")), encodeLines(expected));
}

void StartupTest::handEditedFileIsCleanedAtExit_data() {
    QTest::addColumn<QByteArray>("content");
    QStringEncoder sjis("Shift_JIS");
    QTest::newRow("extra keys, sections, spaces, LF") << QByteArray("[Kolvex]\nHAND=made\n  LOG =  1  \nSZ_JUB= ") +
                                                             QStringLiteral("以上").toUtf8() + "\n[Other]\nX=1\n";
    QTest::newRow("cp932 with duplicates and keys outside")
        << QByteArray("LOG=0\r\n[Kolvex]\r\nLOG=1\r\nLOG=0\r\nSZ_JUB=") +
               QByteArray(sjis.encode(QStringLiteral("以上"))) + "\r\n";
}

void StartupTest::handEditedFileIsCleanedAtExit() {
    QFETCH(QByteArray, content);
    test::TempTree tree;
    const QString user = accountName().value_or(QString());
    tree.file(user + QStringLiteral("/Kolvex.ini"), content);
    QCOMPARE(runAndSignal(tree, SIGTERM), 0);
    const QStringList lines = splitLines(decodeText(tree.read(user + QStringLiteral("/Kolvex.ini"))));
    QCOMPARE(lines.size(), 69);
    QCOMPARE(lines[1], QStringLiteral("LOG=1"));
    QVERIFY(lines.contains(QStringLiteral("SZ_JUB=以上")));
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("HAND")));
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("Other")));
}

void StartupTest::unwritableProgramFolderEndsCleanly() {
    test::TempTree tree;
    const QString user = accountName().value_or(QString());
    tree.file(user, "a file where the user folder belongs");
    // Start-up shows its failure and stops; the signal closes the box and the program ends.
    QCOMPARE(runAndSignal(tree, SIGTERM), 1);
    QCOMPARE(tree.read(user), QByteArray("a file where the user folder belongs"));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
