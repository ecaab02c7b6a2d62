// The XDG autostart entry: where it lives, how the executable's path is quoted, that an
// installed program starts as its launcher does, and that creating and deleting it is safe.
#include "platform/Autostart.h"
#include "platform/ProgramPlaces.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kolvex;

// Every test writes into XDG_CONFIG_HOME, which init points at m_config before each test, so
// entries land in a temporary folder and never in the real user configuration.
class TestAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void folderFollowsXdgConfigHome();
    void execLine_data();
    void execLine();
    void createAndRemove();
    void installedProgramStartsLikeItsLauncher_data();
    void installedProgramStartsLikeItsLauncher();
    void refusesWhatCannotBeWritten();

private:
    // Created once with the test object, so all tests share this folder; each test that creates an
    // entry removes it again at its end.
    QTemporaryDir m_config;
};

// Qt Test calls init before every test function; setting the variable again here undoes what
// folderFollowsXdgConfigHome changes or unsets.
void TestAutostart::init() {
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void TestAutostart::folderFollowsXdgConfigHome() {
    QCOMPARE(AutostartEntry::autostartFolder(), m_config.path() + QStringLiteral("/autostart"));
    qputenv("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
    QCOMPARE(AutostartEntry::autostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(AutostartEntry::autostartFolder(), QDir::homePath() + QStringLiteral("/.config/autostart"));
}

// In each expected Exec value the path sits in double quotes. A percent sign is doubled so it is
// not read as a field code. Each dollar sign, backtick, double quote and backslash is escaped
// twice, once for the quoted argument and once for the desktop file's string escaping. Spaces and
// non-ASCII characters pass unchanged.
void TestAutostart::execLine_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("/opt/kolvex/kolvex") << QStringLiteral("\"/opt/kolvex/kolvex\"");
    QTest::newRow("space") << QStringLiteral("/opt/my apps/kolvex") << QStringLiteral("\"/opt/my apps/kolvex\"");
    QTest::newRow("field code") << QStringLiteral("/opt/100%u/kolvex") << QStringLiteral("\"/opt/100%%u/kolvex\"");
    // In the expected text each of $, ` and " is preceded by two backslashes; the literal shows
    // four because of C++ escaping.
    QTest::newRow("shell characters") << QStringLiteral("/opt/$HOME/`x`/\"q\"/kolvex")
                                      << QStringLiteral("\"/opt/\\\\$HOME/\\\\`x\\\\`/\\\\\"q\\\\\"/kolvex\"");
    // The path holds one backslash and the expected value four: escaped as an argument it becomes
    // two, and each of those is doubled again as a string.
    QTest::newRow("backslash") << QStringLiteral("/opt/a\\b") << QStringLiteral("\"/opt/a\\\\\\\\b\"");
    QTest::newRow("japanese") << QStringLiteral("/opt/ツール/kolvex") << QStringLiteral("\"/opt/ツール/kolvex\"");
}

void TestAutostart::execLine() {
    QFETCH(QString, path);
    QTEST(AutostartEntry::execLine(path), "exec");
}

// The first argument names the file, with .desktop appended and spaces and non-ASCII kept, and the
// second becomes the Name line. remove reports success when there is nothing to remove, and a
// second create replaces the first file rather than failing.
void TestAutostart::createAndRemove() {
    const AutostartEntry entry(QStringLiteral("Kolvex ver1.2へのショートカット"), QStringLiteral("Kolvex ver1.2"));
    QCOMPARE(entry.filePath(), m_config.path() + QStringLiteral("/autostart/Kolvex ver1.2へのショートカット.desktop"));
    QVERIFY(entry.remove());  // nothing there yet
    QVERIFY(entry.create(QStringLiteral("/opt/kolvex/kolvex")));
    QVERIFY(entry.create(QStringLiteral("/opt/kolvex/kolvex")));  // again, over the old one
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Exec holds the path quoted by execLine, while TryExec holds the bare path; Icon, Terminal
    // and the X-GNOME-Autostart-enabled key are fixed.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[Desktop Entry]\nType=Application\nName=Kolvex ver1.2\nExec=\"/opt/kolvex/kolvex\"\n"
                            "TryExec=/opt/kolvex/"
                            "kolvex\nIcon=io.github.kolvex.Kolvex\nTerminal=false\nX-GNOME-Autostart-enabled=true\n"));
    file.close();
    QVERIFY(entry.remove());
    QVERIFY(!QFile::exists(entry.filePath()));
}

// The launcher is looked for as share/applications/<applicationId>.desktop under the executable's
// prefix, and its Exec is used only when share/kolvex exists there too. Only the Exec of the
// [Desktop Entry] group counts; a launcher without Exec, or no launcher at all, leaves the
// executable's own quoted path.
void TestAutostart::installedProgramStartsLikeItsLauncher_data() {
    QTest::addColumn<QByteArray>("launcher");  // empty: no launcher installed
    QTest::addColumn<bool>("shareFolder");     // <prefix>/share/kolvex/ present
    QTest::addColumn<QString>("exec");         // empty: the executable's own quoted path
    QTest::newRow("installed launcher") << QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/local/bin/kolvex\n")
                                        << true << QStringLiteral("/usr/local/bin/kolvex");
    QTest::newRow("Exec of an action group is not the launcher's")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=kolvex\n[Desktop Action x]\nExec=other\n") << true
        << QStringLiteral("kolvex");
    QTest::newRow("launcher without Exec") << QByteArray("[Desktop Entry]\nType=Application\n") << true << QString();
    QTest::newRow("no launcher") << QByteArray() << true << QString();
    QTest::newRow("a launcher beside a copy that is not installed")
        << QByteArray("[Desktop Entry]\nExec=elsewhere\n") << false << QString();
}

void TestAutostart::installedProgramStartsLikeItsLauncher() {
    QFETCH(QByteArray, launcher);
    QFETCH(bool, shareFolder);
    QFETCH(QString, exec);
    // The executable is placed at bin/kolvex inside the tree, which makes the tree root the prefix
    // under which the launcher and the share folder are looked for.
    test::TempTree prefix;
    const QString executable = prefix.file(QStringLiteral("bin/kolvex"));
    if (shareFolder)
        prefix.folder(QStringLiteral("share/kolvex"));
    if (!launcher.isEmpty())
        prefix.file(QStringLiteral("share/applications/") + applicationId() + QStringLiteral(".desktop"), launcher);
    const AutostartEntry entry(QStringLiteral("k"), QStringLiteral("K"));
    QVERIFY(entry.create(executable));
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Whole lines are compared, so a longer Exec value that merely contains the expected one does
    // not pass.
    QVERIFY(lines.contains(QStringLiteral("Exec=") + (exec.isEmpty() ? AutostartEntry::execLine(executable) : exec)));
    // TryExec is the executable's own path in every row, even when Exec comes from the launcher.
    QVERIFY(lines.contains(QStringLiteral("TryExec=") + executable));
    QVERIFY(lines.contains(QStringLiteral("Icon=io.github.kolvex.Kolvex")));
    file.close();
    QVERIFY(entry.remove());
}

// Three inputs are refused: a relative executable path, a path holding a newline (which would
// start another key in the file) and an entry name with ../ in it. The check after the first two
// shows a refused creation leaves no file behind.
void TestAutostart::refusesWhatCannotBeWritten() {
    const AutostartEntry entry(QStringLiteral("k"), QStringLiteral("K"));
    QVERIFY(!entry.create(QStringLiteral("relative/kolvex")));
    QVERIFY(!entry.create(QStringLiteral("/opt/evil\nExec=/bin/sh")));
    QVERIFY(!QFile::exists(entry.filePath()));
    QVERIFY(!AutostartEntry(QStringLiteral("../escape"), QStringLiteral("K")).create(QStringLiteral("/opt/k")));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
