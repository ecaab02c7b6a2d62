// Permanent deletion of whole trees: bounded work and descriptors, whatever the depth.
#include "platform/LocalFileSystem.h"
#include "support/ChildProcess.h"
#include "support/PathActions.h"
#include "support/TempTree.h"

#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// "c1/c2/.../cN": the chain of folders down to depth n.
QString chain(int depth) {
    QStringList parts;
    for (int i = 1; i <= depth; ++i) parts.append(QStringLiteral("c%1").arg(i));
    return parts.join(u'/');
}

bool removeFolder(const QString& path) {
    LocalFileSystem fs;
    return removeTreePath(fs, path) == Acted::Done;
}

}  // namespace

class TreeRemovalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undeletableFileDeepDownStaysAlone();
    void treeDeeperThanTheOpenFileLimitGoes();
    void removalEndsWhenStopped();
    void otherFileSystemMountedInsideStays_data();
    void otherFileSystemMountedInsideStays();
};

// One file that cannot go, 40 levels down: each entry is tried once (retrying each level twice
// would cost 2^40 attempts), and everything but the file and the folders above it goes.
void TreeRemovalTest::undeletableFileDeepDownStaysAlone() {
    constexpr int kDepth = 40;
    TempTree tree;
    QString path;
    for (int i = 1; i <= kDepth; ++i) {
        path += QStringLiteral("c%1/").arg(i);
        tree.file(path + QStringLiteral("file"), "x");
        tree.file(path + QStringLiteral("side/inner"), "y");
    }
    tree.file(path + QStringLiteral("locked/stuck"), "z");
    const QByteArray locked = QFile::encodeName(tree.path(path + QStringLiteral("locked")));
    const QString top = tree.path(QStringLiteral("c1"));

    const ChildEnd end = runInChild([&] {
        // A read-only mount over the folder, seen by this process alone: not even root deletes there.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(locked.constData(), locked.constData(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, locked.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return kCannotHere;
        return removeFolder(top) ? 1 : 0;
    });
    if (end.exited && end.code == kCannotHere)
        QSKIP("cannot make a read-only mount here");
    QVERIFY2(end.exited, "the removal did not end");
    QCOMPARE(end.code, 0);  // reported as failed, since something stayed
    for (int i = 1; i < kDepth; ++i) QCOMPARE(tree.names(chain(i)), QStringList{QStringLiteral("c%1").arg(i + 1)});
    QCOMPARE(tree.names(chain(kDepth)), QStringList{QStringLiteral("locked")});
    QCOMPARE(tree.names(chain(kDepth) + QStringLiteral("/locked")), QStringList{QStringLiteral("stuck")});
}

// Far more levels than descriptors may be open.
void TreeRemovalTest::treeDeeperThanTheOpenFileLimitGoes() {
    constexpr int kDepth = 300;
    constexpr rlim_t kOpenFiles = 64;
    TempTree tree;
    QString path;
    for (int i = 0; i < kDepth; ++i) {
        path += QStringLiteral("d/");
        tree.file(path + QStringLiteral("f"), "x");
    }
    const QString top = tree.path(QStringLiteral("d"));
    const ChildEnd end = runInChild([&] {
        const struct rlimit limit { kOpenFiles, kOpenFiles };
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return kCannotHere;
        return removeFolder(top) ? 0 : 1;
    });
    QVERIFY2(end.exited, "the removal did not end");
    QCOMPARE(end.code, 0);
    QVERIFY(tree.names().isEmpty());
}

// The stop check is asked between entries; once it says stop, nothing more is removed.
void TreeRemovalTest::removalEndsWhenStopped() {
    TempTree tree;
    for (int i = 0; i < 20; ++i) tree.file(QStringLiteral("top/sub%1/file").arg(i % 4) + QString::number(i));
    LocalFileSystem fs;
    int asked = 0;
    fs.setStopCheck([&] { return ++asked > 6; });
    QVERIFY(!(test::removeTreePath(fs, tree.path(QStringLiteral("top"))) == Acted::Done));
    QCOMPARE(asked, 7);
    int left = 0;
    for (const QString& sub : tree.names(QStringLiteral("top")))
        left += int(tree.names(QStringLiteral("top/") + sub).size());
    QVERIFY2(left >= 20 - 6, qPrintable(QString::number(left)));

    fs.setStopCheck({});
    QVERIFY((test::removeTreePath(fs, tree.path(QStringLiteral("top"))) == Acted::Done));
    QVERIFY(tree.names().isEmpty());
}

void TreeRemovalTest::otherFileSystemMountedInsideStays_data() {
    QTest::addColumn<QString>("mountPoint");
    QTest::newRow("a folder inside") << QStringLiteral("top/sub/mnt");
    QTest::newRow("the folder itself") << QStringLiteral("top");
}

// Another file system mounted in the tree (a network share, a USB disk) is never entered: what it
// holds stays, and so do the folders above it; everything else goes.
void TreeRemovalTest::otherFileSystemMountedInsideStays() {
    QFETCH(QString, mountPoint);
    TempTree tree;
    tree.file(QStringLiteral("top/a.txt"), "a");
    tree.file(QStringLiteral("top/sub/b.txt"), "b");
    tree.folder(QStringLiteral("top/sub/mnt"));
    const QByteArray mounted = QFile::encodeName(tree.path(mountPoint));
    const QString top = tree.path(QStringLiteral("top"));
    const QByteArray precious = mounted + "/precious.txt";
    const ChildEnd end = runInChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("ramfs", mounted.constData(), "ramfs", 0, nullptr) != 0)
            return kCannotHere;
        QFile file(QFile::decodeName(precious));
        if (!file.open(QIODevice::WriteOnly) || file.write("keep") != 4)
            return 2;
        file.close();
        const bool removed = removeFolder(top);
        return !removed && QFile::exists(QFile::decodeName(precious)) ? 0 : 1;
    });
    if (end.exited && end.code == kCannotHere)
        QSKIP("cannot mount a file system here");
    QVERIFY2(end.exited, "the removal did not end");
    QCOMPARE(end.code, 0);
    if (mountPoint == u"top/sub/mnt") {
        QCOMPARE(tree.names(QStringLiteral("top")), QStringList{QStringLiteral("sub")});
        QCOMPARE(tree.names(QStringLiteral("top/sub")), QStringList{QStringLiteral("mnt")});
    } else {
        QCOMPARE(tree.names(QStringLiteral("top")), (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub")}));
    }
}

QTEST_GUILESS_MAIN(TreeRemovalTest)
#include "tst_treeremoval.moc"
