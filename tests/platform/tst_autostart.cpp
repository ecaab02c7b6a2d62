// The XDG autostart entry: where it lives, how the executable's path is quoted, and that
// creating and deleting it is safe.
#include "platform/Autostart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kolvex;

class TestAutostart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void folderFollowsXdgConfigHome();
    void execLine_data();
    void execLine();
    void createAndRemove();
    void refusesWhatCannotBeWritten();

private:
    QTemporaryDir m_config;
};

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

void TestAutostart::execLine_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << QStringLiteral("/opt/kolvex/kolvex") << QStringLiteral("\"/opt/kolvex/kolvex\"");
    QTest::newRow("space") << QStringLiteral("/opt/my apps/kolvex") << QStringLiteral("\"/opt/my apps/kolvex\"");
    QTest::newRow("field code") << QStringLiteral("/opt/100%u/kolvex") << QStringLiteral("\"/opt/100%%u/kolvex\"");
    QTest::newRow("shell characters") << QStringLiteral("/opt/$HOME/`x`/\"q\"/kolvex")
                                      << QStringLiteral("\"/opt/\\\\$HOME/\\\\`x\\\\`/\\\\\"q\\\\\"/kolvex\"");
    QTest::newRow("backslash") << QStringLiteral("/opt/a\\b") << QStringLiteral("\"/opt/a\\\\\\\\b\"");
    QTest::newRow("japanese") << QStringLiteral("/opt/ツール/kolvex") << QStringLiteral("\"/opt/ツール/kolvex\"");
}

void TestAutostart::execLine() {
    QFETCH(QString, path);
    QTEST(AutostartEntry::execLine(path), "exec");
}

void TestAutostart::createAndRemove() {
    const AutostartEntry entry(QStringLiteral("Kolvex ver1.2へのショートカット"), QStringLiteral("Kolvex ver1.2"));
    QCOMPARE(entry.filePath(), m_config.path() + QStringLiteral("/autostart/Kolvex ver1.2へのショートカット.desktop"));
    QVERIFY(entry.remove());  // nothing there yet
    QVERIFY(entry.create(QStringLiteral("/opt/kolvex/kolvex")));
    QVERIFY(entry.create(QStringLiteral("/opt/kolvex/kolvex")));  // again, over the old one
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[Desktop Entry]\nType=Application\nName=Kolvex ver1.2\nExec=\"/opt/kolvex/kolvex\"\n"
                            "Terminal=false\nX-GNOME-Autostart-enabled=true\n"));
    file.close();
    QVERIFY(entry.remove());
    QVERIFY(!QFile::exists(entry.filePath()));
}

void TestAutostart::refusesWhatCannotBeWritten() {
    const AutostartEntry entry(QStringLiteral("k"), QStringLiteral("K"));
    QVERIFY(!entry.create(QStringLiteral("relative/kolvex")));
    QVERIFY(!entry.create(QStringLiteral("/opt/evil\nExec=/bin/sh")));
    QVERIFY(!QFile::exists(entry.filePath()));
    QVERIFY(!AutostartEntry(QStringLiteral("../escape"), QStringLiteral("K")).create(QStringLiteral("/opt/k")));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
