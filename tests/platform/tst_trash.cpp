// The trash as desktop file managers read it: entries in freedesktop.org form, made under the
// home folder even when its data folder is missing, and per volume.
#include "platform/LocalFileSystem.h"
#include "platform/NativeNames.h"
#include "support/PathActions.h"
#include "support/TempTree.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvex;

class TrashTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void missingDataFolderIsMadeUnderHome();
    void infoEntriesGiveBackThePath_data();
    void infoEntriesGiveBackThePath();
    void otherVolumeKeepsItsOwnTrash();

private:
    // Every Path= of the home trash's info entries, percent-decoded.
    QList<QByteArray> trashedPaths() const;
    QString homeTrash() const { return m_home.path(QStringLiteral(".local/share/Trash")); }

    test::TempTree m_home;  // HOME, without .local/share at first
    test::TempTree m_work;  // the current folder
    QString m_previousFolder;
};

void TrashTest::initTestCase() {
    QVERIFY(m_home.isValid() && m_work.isValid());
    // Set before the first trash call: the trash library reads them once.
    qputenv("HOME", m_home.root().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.root()));
}

void TrashTest::cleanupTestCase() {
    QDir::setCurrent(m_previousFolder);
}

QList<QByteArray> TrashTest::trashedPaths() const {
    QList<QByteArray> paths;
    const QByteArray info = ".local/share/Trash/info/";
    for (const QByteArray& name : m_home.rawNames(info)) {
        const QList<QByteArray> lines = m_home.rawRead(info + name).split('\n');
        // Three lines and a final line end: a name's own line break must not split an entry.
        if (lines.size() != 4 || lines[0] != "[Trash Info]" || !lines[2].startsWith("DeletionDate="))
            continue;
        if (lines[1].startsWith("Path="))
            paths.append(QByteArray::fromPercentEncoding(lines[1].mid(5)));
    }
    return paths;
}

// Today's first trash call: ~/.local/share does not exist yet.
void TrashTest::missingDataFolderIsMadeUnderHome() {
    QVERIFY(!QDir(m_home.path(QStringLiteral(".local"))).exists());
    test::TempTree tree;
    const QString file = tree.file(QStringLiteral("first.txt"), "x");
    LocalFileSystem fs;
    QCOMPARE(test::trashPath(fs, file), Acted::Done);
    QVERIFY(!tree.exists(QStringLiteral("first.txt")));
    QVERIFY(QFile::exists(homeTrash() + QStringLiteral("/files/first.txt")));
    QVERIFY(m_work.names().isEmpty());
    QVERIFY(trashedPaths().contains(QFile::encodeName(file)));
}

void TrashTest::infoEntriesGiveBackThePath_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("blanks") << QByteArray("with  blanks .txt");
    QTest::newRow("percent") << QByteArray("100% done.txt");
    QTest::newRow("percent that reads as a code") << QByteArray("%41%2F.txt");
    QTest::newRow("japanese") << QByteArray("\xe8\xb3\x87\xe6\x96\x99 \xe3\x81\x82.txt");
    QTest::newRow("line break") << QByteArray("line\nbreak.txt");
    QTest::newRow("not utf-8") << QByteArray("x\xff.bin");
    QTest::newRow("folder") << QByteArray("a folder%/");
}

void TrashTest::infoEntriesGiveBackThePath() {
    QFETCH(QByteArray, name);
    test::TempTree tree;
    const bool isFolder = name.endsWith('/');
    if (isFolder) {
        name.chop(1);
        QVERIFY(tree.rawFolder(name));
        QVERIFY(tree.rawFile(name + "/inner", "i"));
    } else {
        QVERIFY(tree.rawFile(name, "content"));
    }
    LocalFileSystem fs;
    QCOMPARE(test::trashPath(fs, fromNativeName(tree.rawPath(name))), Acted::Done);
    QVERIFY(tree.rawNames().isEmpty());
    QVERIFY(trashedPaths().contains(tree.rawPath(name)));
    QVERIFY(m_work.names().isEmpty());
}

// An item on another volume goes to that volume's trash, not across into the home's.
void TrashTest::otherVolumeKeepsItsOwnTrash() {
    test::TempTree tree;
    const QByteArray volume = tree.rawPath("volume");
    QVERIFY(tree.rawFolder("volume"));
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A private mount namespace: the volume vanishes with this process. (The trash refuses
        // tmpfs as a system volume; ramfs it takes.)
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("ramfs", volume.constData(), "ramfs", 0, nullptr) != 0)
            ::_exit(77);
        const int fd = ::open((volume + "/away.txt").constData(), O_WRONLY | O_CREAT, 0644);
        ::close(fd);
        LocalFileSystem fs;
        const bool taken = test::trashPath(fs, fromNativeName(volume + "/away.txt")) == Acted::Done;
        const QByteArray own = volume + "/.Trash-" + QByteArray::number(::getuid()) + "/files/away.txt";
        ::_exit(taken && ::access(own.constData(), F_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        QSKIP("cannot mount a second volume here");
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(!QFile::exists(homeTrash() + QStringLiteral("/files/away.txt")));
}

QTEST_GUILESS_MAIN(TrashTest)
#include "tst_trash.moc"
