/*
 * Tests where the user folder and settings file go, how they are created, how the settings are
 * rewritten at exit and which leftover temporaries are removed. Some tests call userFilesFor,
 * chooseUserFiles, ensureSettingsFile and removeLeftoverTemporaries directly on a temporary tree.
 * Others copy the real executable into an empty tree through runAndSignal, run it offscreen, end
 * it with a signal, and then inspect the files it left.
 */
#include "app/UserFiles.h"
#include "platform/Account.h"
#include "platform/Failure.h"
#include "platform/LocalFileSystem.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFile.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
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
    void removesOnlyLeftoverTemporaries_data();
    void removesOnlyLeftoverTemporaries();
    void startRemovesLeftoverTemporaries();

private:
    // Copies the executable into the tree, starts it, waits, sends the signal; returns the exit code.
    static int runAndSignal(const test::TempTree& tree, int signal);
};

// The binary is copied only when it is missing. The process gets 1.5 s to start before the signal
// is sent. It returns -1 if the program did not start, -2 if it did not end within 15 s (it is
// then killed) and -3 if it crashed, so none of these can be confused with the program's own exit
// code.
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
    // The trailing slash on the folder is not doubled: "/opt/kolvex/" and "alice" give
    // "/opt/kolvex/alice".
    const UserFiles named = userFilesFor(QStringLiteral("/opt/kolvex/"), QStringLiteral("alice"));
    QCOMPARE(named.userFolder, QStringLiteral("/opt/kolvex/alice"));
    QCOMPARE(named.settingsFile, QStringLiteral("/opt/kolvex/alice/Kolvex.ini"));
    // With no account name, the settings file lies directly in the given folder.
    const UserFiles unnamed = userFilesFor(QStringLiteral("/opt/kolvex"), QString());
    QCOMPARE(unnamed.settingsFile, QStringLiteral("/opt/kolvex/Kolvex.ini"));
}

void StartupTest::createsOnlyWhatIsMissing() {
    test::TempTree tree;
    const UserFiles files = userFilesFor(tree.root(), QStringLiteral("bob"));
    // The first call creates the bob folder and a settings file holding only the section header.
    ensureSettingsFile(files);
    QCOMPARE(tree.read(QStringLiteral("bob/Kolvex.ini")), QByteArray("[Kolvex]\r\n"));
    tree.file(QStringLiteral("bob/Kolvex.ini"), "[Kolvex]\r\nLOG=1\r\n");
    ensureSettingsFile(files);  // an existing file is left alone
    QCOMPARE(tree.read(QStringLiteral("bob/Kolvex.ini")), QByteArray("[Kolvex]\r\nLOG=1\r\n"));
    tree.file(QStringLiteral("carol"));  // a file where the folder should go
    // A file standing where the user folder belongs makes creation throw KolvexError.
    QVERIFY_THROWS_EXCEPTION(KolvexError, ensureSettingsFile(userFilesFor(tree.root(), QStringLiteral("carol"))));
}

void StartupTest::accountFolderBesideOrInTheDataHome_data() {
    QTest::addColumn<bool>("installed");  // <prefix>/bin beside <prefix>/share/kolvex
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expected");  // in the tree
    // Without usr/share/kolvex the copy counts as portable, so the user folder goes beside the
    // binary: usr/bin/dave.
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
    // The data folder does not exist yet, so ensureSettingsFile must create every folder down to
    // data/kolvex.
    qputenv("XDG_DATA_HOME", tree.path(QStringLiteral("data")).toUtf8());  // not there yet
    const UserFiles files = chooseUserFiles(tree.path(QStringLiteral("usr/bin")), account);
    // Unset before the checks, so a failing QCOMPARE, which returns at once, cannot leave the
    // variable set for later tests.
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
    // On a first start every key in saveOrder is written with an empty value, in that order, after
    // the header.
    for (const SettingKey& key : saveOrder()) expected.append(key.name + u'=');
    QCOMPARE(tree.read(user + QStringLiteral("/Kolvex.ini")), encodeLines(expected));
}

void StartupTest::handEditedFileIsCleanedAtExit_data() {
    QTest::addColumn<QByteArray>("content");
    QStringEncoder sjis("Shift_JIS");
    // LF endings, an unknown key, spaces around the key and its value, a UTF-8 value and a foreign
    // section; only the known keys of [Kolvex] may survive.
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
    // decodeText has to read back whichever encoding the program wrote.
    const QStringList lines = splitLines(decodeText(tree.read(user + QStringLiteral("/Kolvex.ini"))));
    QCOMPARE(lines.size(), 69);
    // LOG is the first key after the header line.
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

void StartupTest::removesOnlyLeftoverTemporaries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");  // file, folder or link (to a file beside it)
    QTest::addColumn<bool>("removed");
    const QString file = QStringLiteral("file");
    // A leftover's name is a dot, then the name of the file being saved, then a dot and a number
    // in lowercase digits and letters.
    QTest::newRow("settings file's") << ".Kolvex.ini.k3x9z" << file << true;
    QTest::newRow("settings file's, number 0") << ".Kolvex.ini.0" << file << true;
    QTest::newRow("daily history file's, number 2^32 - 1") << ".20261201.log.1z141z3" << file << true;
    QTest::newRow("number 2^32") << ".Kolvex.ini.1z141z4" << file << false;
    QTest::newRow("capitals") << ".Kolvex.ini.K3X9Z" << file << false;
    QTest::newRow("leading zero") << ".Kolvex.ini.0k3x9" << file << false;
    QTest::newRow("no number") << ".Kolvex.ini." << file << false;
    QTest::newRow("no leading dot") << "Kolvex.ini.k3x9z" << file << false;
    QTest::newRow("another case") << ".kolvex.ini.k3x9z" << file << false;
    QTest::newRow("list file's") << ".Del.txt.k3x9z" << file << false;
    QTest::newRow("history saved under a name of its own") << ".mine.log.k3x9z" << file << false;
    QTest::newRow("no date") << ".20261301.log.k3x9z" << file << false;
    // Only regular files are removed; folders and links with a matching name stay.
    QTest::newRow("folder") << ".Kolvex.ini.k3x9z" << QStringLiteral("folder") << false;
    QTest::newRow("link") << ".Kolvex.ini.k3x9z" << QStringLiteral("link") << false;
}

// What a save cut short leaves is removed; nothing else is, not even what looks alike.
void StartupTest::removesOnlyLeftoverTemporaries() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    test::TempTree tree;
    const UserFiles files = userFilesFor(tree.root(), QStringLiteral("bob"));
    ensureSettingsFile(files);
    const QString relative = QStringLiteral("bob/") + name;
    if (kind == QStringLiteral("folder"))
        tree.folder(relative);
    else if (kind == QStringLiteral("link"))
        tree.symlink(relative, tree.file(QStringLiteral("bob/target"), "kept"));
    else
        tree.file(relative, "partial");
    LocalFileSystem fileSystem;
    removeLeftoverTemporaries(files, fileSystem);
    const QFileInfo left(tree.path(relative));
    // exists() follows a link, so isSymLink is checked too to count the link itself.
    QCOMPARE(left.exists() || left.isSymLink(), !removed);
    // Removing the leftover must leave the real settings file as it was.
    QCOMPARE(tree.read(QStringLiteral("bob/Kolvex.ini")), QByteArray("[Kolvex]\r\n"));
    if (kind == QStringLiteral("link"))
        QCOMPARE(tree.read(QStringLiteral("bob/target")), QByteArray("kept"));
}

// The program removes them when it starts.
void StartupTest::startRemovesLeftoverTemporaries() {
    test::TempTree tree;
    const QString user = accountName().value_or(QString());
    // With no account name the files sit directly in the tree root.
    const QString folder = user.isEmpty() ? QString() : user + u'/';
    tree.file(folder + QStringLiteral("Kolvex.ini"), "[Kolvex]\r\nLOG=1\r\n");
    // A cut-short save: this one matches and is removed, while the capitalised file and the folder
    // below do not match and stay.
    tree.file(folder + QStringLiteral(".Kolvex.ini.k3x9z"), "[Kolvex]\r\nLOG=");
    tree.file(folder + QStringLiteral(".Kolvex.ini.K3X9Z"), "not ours");
    tree.folder(folder + QStringLiteral(".Kolvex.ini.f0ld3r"));
    QCOMPARE(runAndSignal(tree, SIGTERM), 0);
    QVERIFY(!tree.exists(folder + QStringLiteral(".Kolvex.ini.k3x9z")));
    QVERIFY(tree.exists(folder + QStringLiteral(".Kolvex.ini.K3X9Z")));
    QVERIFY(tree.exists(folder + QStringLiteral(".Kolvex.ini.f0ld3r")));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
