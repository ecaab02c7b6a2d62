#include "app/Program.h"
#include "app/SingleInstance.h"
#include "platform/Account.h"
#include "support/ReadOnlyMount.h"
#include "support/SmallDisk.h"
#include "support/TempTree.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalSocket>
#include <QMainWindow>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

using namespace kolvex;

namespace {

// A copy of the executable in a folder of its own, and its user folder.
struct Installation {
    test::TempTree tree;
    QString account = accountName().value_or(QString());
    QString userFolder = account.isEmpty() ? tree.root() : tree.folder(account);

    Installation() { QFile::copy(QStringLiteral(KOLVEX_BINARY), tree.path(QStringLiteral("kolvex"))); }

    std::unique_ptr<QProcess> start() const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->start(tree.path(QStringLiteral("kolvex")), {});
        process->waitForStarted();
        return process;
    }
    QString settingsFile() const { return userFolder + QStringLiteral("/Kolvex.ini"); }
    bool locked() const { return QFile::exists(settingsFile() + QStringLiteral(".lock")); }
    bool runtimeLocked() const {
        return QFile::exists(SingleInstance::socketPath(userFolder) + QStringLiteral(".lock"));
    }
    // Whether a running copy answers at the socket of this user folder.
    bool listening() const {
        QLocalSocket client;
        client.connectToServer(SingleInstance::socketPath(userFolder));
        return client.waitForConnected(1000);
    }

    // Every file under the user folder with its bytes and time, to see that nothing changed.
    QStringList snapshot() const {
        QStringList files;
        QDirIterator it(userFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.append(path + u' ' + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()) + u' ' +
                         QString::fromLatin1(file.readAll().toHex()));
        }
        files.sort();
        return files;
    }
};

bool endsWithCode(QProcess& process, int code) {
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == code;
}

// Makes the user folder one where no lock file can be made; the result keeps it so while alive.
using Unwritable = std::function<std::shared_ptr<void>(const Installation&)>;

std::shared_ptr<void> fullDisk(const Installation& kolvex) {
    auto disk = std::make_shared<test::SmallDisk>(kolvex.userFolder);
    if (!disk->mounted())
        return nullptr;
    QFile settings(kolvex.settingsFile());
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Kolvex]\r\n") < 0)
        return nullptr;
    settings.close();
    disk->fill();
    return disk;
}

std::shared_ptr<void> readOnlyFolder(const Installation& kolvex) {
    QFile settings(kolvex.settingsFile());
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Kolvex]\r\n") < 0)
        return nullptr;
    settings.close();
    auto mount = std::make_shared<test::ReadOnlyMount>(kolvex.userFolder);
    return mount->mounted() ? mount : nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Unwritable)

// Kolvex runs once per settings file: a second start hands over to the running copy and ends;
// a lock left by a copy that died is taken over.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondStartShowsTheRunningWindowAndEnds();
    void twoRealCopiesRunOnce();
    void lockOfAKilledCopyIsTakenOver();
    void copiesRunOnceWhereNoLockFileCanBeMade_data();
    void copiesRunOnceWhereNoLockFileCanBeMade();
    void lockOfAKilledCopyInAReadOnlyFolderIsNoReasonToRefuse();
};

// The running copy is this test process: its window, closed to the tray, comes back when the
// executable is started a second time.
void SingleInstanceTest::secondStartShowsTheRunningWindowAndEnds() {
    Installation kolvex;
    Program first(kolvex.tree.root());
    QVERIFY(first.start());
    QMainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("frmMain"))
            window = qobject_cast<QMainWindow*>(widget);
    QVERIFY(window);
    window->hide();
    const QStringList before = kolvex.snapshot();

    const auto second = kolvex.start();
    QVERIFY(endsWithCode(*second, 0));
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    QCOMPARE(kolvex.snapshot(), before);
    first.end();
}

void SingleInstanceTest::twoRealCopiesRunOnce() {
    Installation kolvex;
    const auto first = kolvex.start();
    QTRY_VERIFY_WITH_TIMEOUT(kolvex.locked(), 30000);
    const QStringList before = kolvex.snapshot();
    const auto second = kolvex.start();
    QVERIFY(endsWithCode(*second, 0));
    QCOMPARE(kolvex.snapshot(), before);
    QCOMPARE(first->state(), QProcess::Running);
    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(endsWithCode(*first, 0));
    QVERIFY(!kolvex.locked());
}

void SingleInstanceTest::lockOfAKilledCopyIsTakenOver() {
    Installation kolvex;
    const auto killed = kolvex.start();
    QTRY_VERIFY_WITH_TIMEOUT(kolvex.locked(), 30000);
    ::kill(pid_t(killed->processId()), SIGKILL);
    QVERIFY(killed->waitForFinished(5000));
    QVERIFY(kolvex.locked());  // left behind

    const auto next = kolvex.start();
    QTest::qWait(1500);
    QCOMPARE(next->state(), QProcess::Running);  // it took over rather than handing over
    const auto third = kolvex.start();
    QVERIFY(endsWithCode(*third, 0));  // and holds the lock now
    ::kill(pid_t(next->processId()), SIGTERM);
    QVERIFY(endsWithCode(*next, 0));
    QVERIFY(QFile(kolvex.settingsFile()).size() > 100);  // its settings were written at exit
}

void SingleInstanceTest::copiesRunOnceWhereNoLockFileCanBeMade_data() {
    QTest::addColumn<Unwritable>("unwritable");
    QTest::newRow("full disk") << Unwritable(fullDisk);
    QTest::newRow("read-only folder") << Unwritable(readOnlyFolder);
}

// The second copy hands over and ends; the first keeps running and keeps its socket.
void SingleInstanceTest::copiesRunOnceWhereNoLockFileCanBeMade() {
    QFETCH(Unwritable, unwritable);
    Installation kolvex;
    const std::shared_ptr<void> kept = unwritable(kolvex);
    if (!kept)
        QSKIP("cannot mount over the user folder here (needs root)");
    const auto first = kolvex.start();
    QTRY_VERIFY_WITH_TIMEOUT(kolvex.listening(), 30000);
    QVERIFY(!kolvex.locked());
    const QStringList before = kolvex.snapshot();

    const auto second = kolvex.start();
    QVERIFY(endsWithCode(*second, 0));
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(kolvex.listening());
    QCOMPARE(kolvex.snapshot(), before);
    QVERIFY(kolvex.runtimeLocked());
    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(endsWithCode(*first, 0));
    QVERIFY(!kolvex.runtimeLocked());  // the lock's file goes with the copy that held it
}

// The lock file of a killed copy cannot be removed once the folder is read-only; the next copy
// runs all the same, on the runtime lock, and a later one still hands over to it.
void SingleInstanceTest::lockOfAKilledCopyInAReadOnlyFolderIsNoReasonToRefuse() {
    Installation kolvex;
    const auto killed = kolvex.start();
    QTRY_VERIFY_WITH_TIMEOUT(kolvex.locked(), 30000);
    ::kill(pid_t(killed->processId()), SIGKILL);
    QVERIFY(killed->waitForFinished(5000));
    test::ReadOnlyMount mount(kolvex.userFolder);
    if (!mount.mounted())
        QSKIP("cannot mount over the user folder here (needs root)");

    const auto next = kolvex.start();
    QTRY_VERIFY_WITH_TIMEOUT(kolvex.listening(), 30000);
    const auto third = kolvex.start();
    QVERIFY(endsWithCode(*third, 0));
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY(kolvex.locked());  // still the killed copy's, which no one could remove
    ::kill(pid_t(next->processId()), SIGTERM);
    QVERIFY(endsWithCode(*next, 0));
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
