/*
 * Exercises LocalFileSystem on real temporary trees. It covers listing, existence checks and
 * walks, and deleting, trashing, creating and moving through the path helpers and by name inside a
 * folder held open. It also covers volume and free-space queries. Throughout, symbolic links count
 * as entries of their own and are not followed, a change that would replace an existing item
 * fails, and names reaching outside an opened folder are refused. The later tests pass paths
 * holding a NUL or a lone surrogate and names that are not valid UTF-8, and one checks the
 * FaultyFileSystem test double's refusals.
 */
#include "platform/LocalFileSystem.h"
#include "platform/NativeNames.h"
#include "platform/PathNames.h"
#include "support/FaultyFileSystem.h"
#include "support/PathActions.h"
#include "support/TempTree.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QTest>

#include <sys/stat.h>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Deletes an entry of an open folder as it stands now.
bool deleteNamed(FileSystem& fs, const OpenFolder& folder, const QString& name) {
    // The state read here is passed on as the judged state, so the deletion is of the item as it
    // stands now; a name stateIn cannot read fails without deleteIn being called.
    const std::optional<ItemState> state = fs.stateIn(folder, name);
    return state && fs.deleteIn(folder, name, *state) == Acted::Done;
}

}  // namespace

namespace {

// Sorted because the order in which a folder lists its entries is not fixed.
QStringList namesOf(const QList<DirEntry>& entries) {
    QStringList names;
    for (const DirEntry& e : entries) names.append(e.name);
    names.sort();
    return names;
}

}  // namespace

class LocalFileSystemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsFilesAndFoldersApart();
    void listingTellsUnreadableFromEmpty();
    void existenceDoesNotFollowLinks();
    void deletesFileAndLinkButNotTarget();
    void deletesReadOnlyItems();
    void deletesByNameWithinAnOpenFolder();
    void deletesSeveralAtOnceOnlyWhereTheDiskWaits();
    void deletesFolderTreeWithoutFollowingLinks();
    void removesFolderOnlyWhenEmpty();
    void trashTakesFileIntoUserTrash();
    void createsFolderOneLevel();
    void createsNewFileButNeverReplaces();
    void movesNeverOverwrite();
    void movesFileAcrossVolumesKeepingTime();
    void opensFileButNotThroughLink();
    void walksTheKindsAskedFor_data();
    void walksTheKindsAskedFor();
    void walksOfOneOpenFolderSeeItWhole();
    void reportsVolumeAndFreeSpace();
    void testDoubleFailsChosenPaths();
    void pathsTheSystemCannotTakeReachNothing();
    void namesInBytesReachTheirOwnFile();

private:
    // Lives for the whole test case and serves as XDG_DATA_HOME, so every trashed item ends up in
    // it.
    test::TempTree m_dataHome;
};

// Runs once before the first test; every later trash depends on this variable.
void LocalFileSystemTest::initTestCase() {
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.root().toUtf8());
}

// Hidden files are listed, and a link is listed among the files even when it points at a folder;
// only the real folder is a folder. A root with or without a trailing slash is accepted.
void LocalFileSystemTest::listsFilesAndFoldersApart() {
    test::TempTree tree;
    const QDateTime when(QDate(2007, 1, 2), QTime(3, 4, 5));
    tree.file(QStringLiteral("a.txt"), "12345", when);
    tree.file(QStringLiteral(".hidden"));
    tree.file(QStringLiteral("sub/deep.txt"));
    tree.symlink(QStringLiteral("link_to_sub"), tree.path(QStringLiteral("sub")));
    LocalFileSystem fs;
    const auto files = fs.listFiles(tree.rootSlash());
    const auto folders = fs.listFolders(tree.root());
    QVERIFY(files && folders);
    QCOMPARE(namesOf(*files),
             (QStringList{QStringLiteral(".hidden"), QStringLiteral("a.txt"), QStringLiteral("link_to_sub")}));
    QCOMPARE(namesOf(*folders), QStringList{QStringLiteral("sub")});
    // Only a.txt is checked: size in bytes, the modification time it was given, and a full path
    // with no doubled slash.
    for (const DirEntry& e : *files) {
        if (e.name == QStringLiteral("a.txt")) {
            QCOMPARE(e.size, 5);
            QCOMPARE(e.modified(), when);
            QCOMPARE(e.path, tree.path(QStringLiteral("a.txt")));
        }
    }
}

// An empty folder gives an empty list, a missing one gives no list at all, so callers can tell the
// two apart.
void LocalFileSystemTest::listingTellsUnreadableFromEmpty() {
    test::TempTree tree;
    tree.folder(QStringLiteral("empty"));
    LocalFileSystem fs;
    const auto empty = fs.listFiles(tree.path(QStringLiteral("empty")));
    QVERIFY(empty && empty->isEmpty());
    QVERIFY(!fs.listFiles(tree.path(QStringLiteral("missing"))));
    QVERIFY(!fs.listFolders(tree.path(QStringLiteral("missing"))));
}

// A trailing slash is accepted. A link to a folder is a file and not a folder, and a dangling link
// still exists as a file; exists is false for a path with nothing at it.
void LocalFileSystemTest::existenceDoesNotFollowLinks() {
    test::TempTree tree;
    tree.folder(QStringLiteral("dir"));
    tree.symlink(QStringLiteral("dirlink"), tree.path(QStringLiteral("dir")));
    tree.symlink(QStringLiteral("dangling"), tree.path(QStringLiteral("nothing")));
    LocalFileSystem fs;
    QVERIFY(fs.folderExists(tree.path(QStringLiteral("dir/"))));
    QVERIFY(!fs.folderExists(tree.path(QStringLiteral("dirlink"))));
    QVERIFY(fs.fileExists(tree.path(QStringLiteral("dirlink"))));
    QVERIFY(fs.fileExists(tree.path(QStringLiteral("dangling"))));
    QVERIFY(!fs.exists(tree.path(QStringLiteral("nothing"))));
}

// deletePath removes the link itself and leaves its target.
void LocalFileSystemTest::deletesFileAndLinkButNotTarget() {
    test::TempTree tree;
    tree.file(QStringLiteral("target.txt"), "keep");
    tree.symlink(QStringLiteral("link.txt"), tree.path(QStringLiteral("target.txt")));
    LocalFileSystem fs;
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("link.txt"))) == Acted::Done);
    QCOMPARE(tree.names(), QStringList{QStringLiteral("target.txt")});
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("link.txt"))) != Acted::Done);  // gone already
    tree.folder(QStringLiteral("dir"));
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("dir"))) != Acted::Done);  // a folder is no file
}

// The file is read-only and its folder lacks write permission, yet removeTreePath still removes
// both.
void LocalFileSystemTest::deletesReadOnlyItems() {
    test::TempTree tree;
    const QString file = tree.file(QStringLiteral("ro/file.txt"), "x");
    ::chmod(QFile::encodeName(file).constData(), 0444);
    ::chmod(QFile::encodeName(tree.path(QStringLiteral("ro"))).constData(), 0555);
    LocalFileSystem fs;
    QVERIFY(removeTreePath(fs, tree.path(QStringLiteral("ro"))) == Acted::Done);
    QVERIFY(!tree.exists(QStringLiteral("ro")));
}

void LocalFileSystemTest::deletesByNameWithinAnOpenFolder() {
    test::TempTree tree;
    tree.file(QStringLiteral("in/a.txt"));
    tree.file(QStringLiteral("target.txt"), "keep");
    tree.symlink(QStringLiteral("in/link.txt"), tree.path(QStringLiteral("target.txt")));
    tree.folder(QStringLiteral("in/sub"));
    LocalFileSystem fs;
    // The folder is opened with a trailing slash, and every deletion below goes by name within it.
    const auto open = fs.openFolder(tree.path(QStringLiteral("in/")));
    QVERIFY(deleteNamed(fs, *open, QStringLiteral("a.txt")));
    QVERIFY(deleteNamed(fs, *open, QStringLiteral("link.txt")));  // the link, not its target
    QVERIFY(!deleteNamed(fs, *open, QStringLiteral("sub")));      // a folder is no file
    // A name that climbs out of the folder is refused, so target.txt beside in is kept.
    QVERIFY(!deleteNamed(fs, *open, QStringLiteral("../target.txt")));
    QVERIFY(!deleteNamed(fs, *open, QStringLiteral("a.txt")));  // gone already
    QCOMPARE(tree.names(QStringLiteral("in")), QStringList{QStringLiteral("sub")});
    QCOMPARE(tree.read(QStringLiteral("target.txt")), QByteArray("keep"));

    // The test double's refusals count for deletions by name too.
    tree.file(QStringLiteral("in/locked.txt"));
    // The faulty double refuses the chosen path even when the deletion goes by name through a
    // folder it opened itself.
    test::FaultyFileSystem faulty;
    faulty.failDeleting(tree.path(QStringLiteral("in/locked.txt")));
    QVERIFY(!deleteNamed(faulty, *faulty.openFolder(tree.path(QStringLiteral("in"))), QStringLiteral("locked.txt")));
    QVERIFY(tree.exists(QStringLiteral("in/locked.txt")));
}

void LocalFileSystemTest::deletesFolderTreeWithoutFollowingLinks() {
    test::TempTree tree;
    tree.file(QStringLiteral("outside/precious.txt"), "keep");
    tree.file(QStringLiteral("victim/a/b/c.txt"));
    // This link inside the tree being removed points out of it; removing the tree takes it as a
    // link without entering outside.
    tree.symlink(QStringLiteral("victim/a/escape"), tree.path(QStringLiteral("outside")));
    tree.symlink(QStringLiteral("dirlink"), tree.path(QStringLiteral("outside")));
    LocalFileSystem fs;
    QVERIFY(removeTreePath(fs, tree.path(QStringLiteral("victim/"))) == Acted::Done);
    QVERIFY(!tree.exists(QStringLiteral("victim")));
    QVERIFY(removeTreePath(fs, tree.path(QStringLiteral("dirlink"))) == Acted::Done);  // the link goes, not its target
    QVERIFY(!tree.exists(QStringLiteral("dirlink")));
    QCOMPARE(tree.read(QStringLiteral("outside/precious.txt")), QByteArray("keep"));
}

// Both a file and a folder given with a trailing slash go into Trash/files under XDG_DATA_HOME,
// which initTestCase set to m_dataHome.
void LocalFileSystemTest::trashTakesFileIntoUserTrash() {
    test::TempTree tree;
    tree.file(QStringLiteral("old.log"), "trash me");
    tree.file(QStringLiteral("dir/inner.txt"));
    LocalFileSystem fs;
    QVERIFY(trashPath(fs, tree.path(QStringLiteral("old.log"))) == Acted::Done);
    QVERIFY(trashPath(fs, tree.path(QStringLiteral("dir/"))) == Acted::Done);
    QVERIFY(tree.names().isEmpty());
    const QDir trash(m_dataHome.path(QStringLiteral("Trash/files")));
    QVERIFY(trash.exists(QStringLiteral("old.log")));
    QVERIFY(trashPath(fs, tree.path(QStringLiteral("old.log"))) != Acted::Done);  // nothing left to take
}

// Only the last level is made, so a/b fails because a is missing. An existing folder counts as
// success and an existing file of that name as failure.
void LocalFileSystemTest::createsFolderOneLevel() {
    test::TempTree tree;
    LocalFileSystem fs;
    QVERIFY(createFolderPath(fs, tree.path(QStringLiteral("new/"))));
    QVERIFY(createFolderPath(fs, tree.path(QStringLiteral("new"))));  // exists already: fine
    QVERIFY(!createFolderPath(fs, tree.path(QStringLiteral("a/b"))));
    tree.file(QStringLiteral("file"));
    QVERIFY(!createFolderPath(fs, tree.path(QStringLiteral("file"))));
}

// A new file is written whole; a file, a folder or a link of that name is left as it was.
void LocalFileSystemTest::createsNewFileButNeverReplaces() {
    test::TempTree tree;
    tree.file(QStringLiteral("old.txt"), "old");
    tree.folder(QStringLiteral("dir"));
    // The link points at target, which does not exist, so writing through the link would create
    // target.
    tree.symlink(QStringLiteral("link"), tree.path(QStringLiteral("target")));
    LocalFileSystem fs;
    QVERIFY(createFilePath(fs, tree.path(QStringLiteral("new.txt")), "content"));
    QCOMPARE(tree.read(QStringLiteral("new.txt")), QByteArray("content"));
    QVERIFY(!createFilePath(fs, tree.path(QStringLiteral("old.txt")), "new"));
    QCOMPARE(tree.read(QStringLiteral("old.txt")), QByteArray("old"));
    QVERIFY(!createFilePath(fs, tree.path(QStringLiteral("dir")), "new"));
    QVERIFY(!createFilePath(fs, tree.path(QStringLiteral("link")), "new"));
    QVERIFY(!tree.exists(QStringLiteral("target")));
    // A file in a missing folder fails, and the folder is not made.
    QVERIFY(!createFilePath(fs, tree.path(QStringLiteral("missing/new.txt")), "new"));
}

// A folder holding a file fails and keeps the file, a link to an empty folder is refused, and a
// real empty folder given with a trailing slash goes.
void LocalFileSystemTest::removesFolderOnlyWhenEmpty() {
    test::TempTree tree;
    tree.folder(QStringLiteral("empty"));
    tree.file(QStringLiteral("full/keep.txt"));
    tree.symlink(QStringLiteral("link"), tree.path(QStringLiteral("empty")));
    LocalFileSystem fs;
    QVERIFY(removeEmptyPath(fs, tree.path(QStringLiteral("full/"))) != Acted::Done);
    QVERIFY(tree.exists(QStringLiteral("full/keep.txt")));
    QVERIFY(removeEmptyPath(fs, tree.path(QStringLiteral("link"))) != Acted::Done);  // a link is no folder
    QVERIFY(removeEmptyPath(fs, tree.path(QStringLiteral("empty/"))) == Acted::Done);
    QVERIFY(!tree.exists(QStringLiteral("empty")));
}

// Neither a file nor a folder may take the place of an existing item of the same name. A free name
// succeeds, with or without a trailing slash on the source.
void LocalFileSystemTest::movesNeverOverwrite() {
    test::TempTree tree;
    tree.file(QStringLiteral("src/a.txt"), "new");
    tree.file(QStringLiteral("dst/a.txt"), "old");
    tree.file(QStringLiteral("src/sub/x"));
    tree.folder(QStringLiteral("dst/sub"));
    LocalFileSystem fs;
    QVERIFY(movePath(fs, tree.path(QStringLiteral("src/a.txt")), tree.path(QStringLiteral("dst/a.txt"))) !=
            Acted::Done);
    QCOMPARE(tree.read(QStringLiteral("dst/a.txt")), QByteArray("old"));
    QVERIFY(movePath(fs, tree.path(QStringLiteral("src/sub")), tree.path(QStringLiteral("dst/sub"))) != Acted::Done);
    QVERIFY(movePath(fs, tree.path(QStringLiteral("src/a.txt")), tree.path(QStringLiteral("dst/b.txt"))) ==
            Acted::Done);
    QVERIFY(movePath(fs, tree.path(QStringLiteral("src/sub/")), tree.path(QStringLiteral("dst/sub2"))) == Acted::Done);
    QCOMPARE(tree.read(QStringLiteral("dst/b.txt")), QByteArray("new"));
    QVERIFY(tree.exists(QStringLiteral("dst/sub2/x")));
    QVERIFY(movePath(fs, tree.path(QStringLiteral("dst/sub2")),
                     tree.path(QStringLiteral("dst/b.txt"))) != Acted::Done);  // a folder never replaces a file either
}

// /dev/shm is tried as a second volume, and the test is skipped when it cannot be made or lies on
// the tree's own volume. The moved file keeps its size and modification time, and an existing file
// on the other volume is still not replaced.
void LocalFileSystemTest::movesFileAcrossVolumesKeepingTime() {
    test::TempTree tree;
    QTemporaryDir other(QStringLiteral("/dev/shm/kolvex-test-XXXXXX"));
    if (!other.isValid() || QStorageInfo(other.path()).rootPath() == QStorageInfo(tree.root()).rootPath())
        QSKIP("no second volume here");
    const QDateTime when(QDate(2010, 5, 6), QTime(7, 8, 9));
    tree.file(QStringLiteral("big.bin"), QByteArray(300000, 'z'), when);
    tree.file(QStringLiteral("taken.bin"), "1");
    const QString target = other.filePath(QStringLiteral("big.bin"));
    // An empty taken.bin is made on the other volume first, so the second move has a name to
    // collide with.
    QFile taken(other.filePath(QStringLiteral("taken.bin")));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    LocalFileSystem fs;
    QVERIFY(movePath(fs, tree.path(QStringLiteral("big.bin")), target) == Acted::Done);
    QVERIFY(!tree.exists(QStringLiteral("big.bin")));
    QCOMPARE(QFileInfo(target).size(), 300000);
    QCOMPARE(QFileInfo(target).lastModified(), when);
    QVERIFY(movePath(fs, tree.path(QStringLiteral("taken.bin")), other.filePath(QStringLiteral("taken.bin"))) !=
            Acted::Done);
    QVERIFY(tree.exists(QStringLiteral("taken.bin")));
    QVERIFY(fs.volumeOf(target) != fs.volumeOf(tree.root()));
}

// Deletions overlap to keep a disk busy; in memory they would only take turns on the folder's
// lock and pay for waking threads.
void LocalFileSystemTest::deletesSeveralAtOnceOnlyWhereTheDiskWaits() {
    test::TempTree tree;
    QTemporaryDir shm(QStringLiteral("/dev/shm/kolvex-test-XXXXXX"));
    LocalFileSystem fs;
    const auto inMemory = [](const QString& folder) {
        const QByteArray type = QStorageInfo(folder).fileSystemType();
        return type == "tmpfs" || type == "ramfs";
    };
    // The tree root and a folder in /dev/shm are checked, and the root is checked twice when
    // /dev/shm cannot be used. The answer must be 1 on tmpfs or ramfs and more than 1 elsewhere.
    for (const QString& folder : {tree.root(), shm.isValid() ? shm.path() : tree.root()}) {
        const int atOnce = fs.deletionsAtOnce(*fs.openFolder(folder));
        QVERIFY2(inMemory(folder) ? atOnce == 1 : atOnce > 1, qPrintable(folder));
    }
    // A missing folder cannot be opened.
    QVERIFY(!fs.openFolder(tree.path(QStringLiteral("missing"))));
    QCOMPARE(fs.deletionsAtOnce(OpenFolder(tree.path(QStringLiteral("missing")))), 1);  // not one it opened
}

void LocalFileSystemTest::opensFileButNotThroughLink() {
    test::TempTree tree;
    tree.file(QStringLiteral("in/data.bin"), "content");
    tree.file(QStringLiteral("outside.bin"), "secret");
    tree.symlink(QStringLiteral("in/link.bin"), tree.path(QStringLiteral("in/data.bin")));
    LocalFileSystem fs;
    // readAt returns the count read, 0 at the end, and a negative value on failure, which shows
    // here as "failed".
    const auto readAll = [](ReadableFile& file, qint64 offset) {
        QByteArray bytes(64, '\0');
        const qint64 got = file.readAt(offset, bytes.data(), bytes.size());
        return got < 0 ? QByteArray("failed") : bytes.left(got);
    };
    auto file = fs.openForReading(tree.path(QStringLiteral("in/data.bin")));
    QVERIFY(file);
    QCOMPARE(readAll(*file, 0), QByteArray("content"));
    // Reads start at the given offset: from 3, "content" gives "tent"; from 7, its length,
    // nothing.
    QCOMPARE(readAll(*file, 3), QByteArray("tent"));
    QCOMPARE(readAll(*file, 7), QByteArray());
    // A link is not opened even when its target is a file in the same folder.
    QVERIFY(!fs.openForReading(tree.path(QStringLiteral("in/link.bin"))));
    QVERIFY(!fs.openForReading(tree.path(QStringLiteral("in/missing"))));

    // By name within a folder held open: the same rules, and nothing outside the folder.
    const auto open = fs.openFolder(tree.path(QStringLiteral("in")));
    auto inside = fs.openForReadingIn(*open, QStringLiteral("data.bin"));
    QVERIFY(inside);
    QCOMPARE(readAll(*inside, 0), QByteArray("content"));
    QVERIFY(!fs.openForReadingIn(*open, QStringLiteral("link.bin")));
    QVERIFY(!fs.openForReadingIn(*open, QStringLiteral("missing")));
    // Climbing out with ../ is refused even though outside.bin exists.
    QVERIFY(!fs.openForReadingIn(*open, QStringLiteral("../outside.bin")));

    // A FIFO put where a file was: opening it does not wait for a writer, and its state says
    // it is no file, so nothing takes it for the file listed.
    const QByteArray fifo = QFile::encodeName(tree.path(QStringLiteral("in/pipe")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    auto pipe = fs.openForReadingIn(*open, QStringLiteral("pipe"));
    QVERIFY(pipe);
    QVERIFY(pipe->state());
    QVERIFY(pipe->state()->kind != ItemState::Kind::File);
}

// One folder held open is walked again after a walk that stopped early, and inside a walk of
// itself: every walk sees every entry, and the outer walk goes on where it was.
void LocalFileSystemTest::walksOfOneOpenFolderSeeItWhole() {
    test::TempTree tree;
    QStringList names;
    for (int i = 0; i < 2000; ++i) {  // more than one read of the folder holds
        names.append(QStringLiteral("file-with-a-long-name-%1.txt").arg(i));
        tree.file(names.last());
    }
    names.sort();
    LocalFileSystem fs;
    const std::unique_ptr<OpenFolder> open = fs.openFolder(tree.root());
    QVERIFY(open);
    const WalkRequest request{.files = true, .folders = false, .sizeAndTime = false};
    const auto walkWhole = [&] {
        QStringList seen;
        const bool readable = fs.walk(*open, request, [&](const WalkEntry& entry) {
            seen.append(entry.name);
            return true;
        });
        seen.sort();
        return readable ? seen : QStringList{QStringLiteral("unreadable")};
    };
    // The callback returns false on the 700th entry and so ends the walk early; the walk still
    // reports the folder readable.
    int first = 0;
    QVERIFY(fs.walk(*open, request, [&](const WalkEntry&) { return ++first < 700; }));
    // A walk after the stopped one starts from the beginning and sees all 2000 names.
    QCOMPARE(walkWhole(), names);

    QStringList outer;
    int inner = 0;
    QVERIFY(fs.walk(*open, request, [&](const WalkEntry& entry) {
        outer.append(entry.name);
        // Two whole walks of the same open folder run from inside the outer one, at its 10th and
        // 1500th entry, and each adds one only if it saw every name.
        if (outer.size() == 10 || outer.size() == 1500)
            inner += walkWhole() == names ? 1 : 0;
        return true;
    }));
    outer.sort();
    // The outer walk still saw every name once, despite the walks inside it.
    QCOMPARE(outer, names);
    QCOMPARE(inner, 2);
    QCOMPARE(walkWhole(), names);
}

// Each expected line is the name and kind, with the size added for a.txt, and is written in sorted
// order because visited is sorted before comparing. Both links appear as files and never as
// folders.
void LocalFileSystemTest::walksTheKindsAskedFor_data() {
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("folders");
    QTest::addColumn<QStringList>("seen");
    const QString file = QStringLiteral("a.txt file 5");
    const QString dirLink = QStringLiteral("dirlink file");
    const QString dangling = QStringLiteral("dangling file");
    const QString sub = QStringLiteral("sub folder");
    QTest::newRow("files, links as files") << true << false << QStringList{file, dangling, dirLink};
    QTest::newRow("folders") << false << true << QStringList{sub};
    QTest::newRow("both") << true << true << QStringList{file, dangling, dirLink, sub};
}

// Sizes and times are read for files when asked for; the kind comes from the folder read.
void LocalFileSystemTest::walksTheKindsAskedFor() {
    QFETCH(bool, files);
    QFETCH(bool, folders);
    QFETCH(QStringList, seen);
    test::TempTree tree;
    const QDateTime when(QDate(2007, 1, 2), QTime(3, 4, 5));
    tree.file(QStringLiteral("a.txt"), "12345", when);
    tree.file(QStringLiteral("sub/deep.txt"));
    tree.symlink(QStringLiteral("dirlink"), tree.path(QStringLiteral("sub")));
    tree.symlink(QStringLiteral("dangling"), tree.path(QStringLiteral("nothing")));
    LocalFileSystem fs;
    QStringList visited;
    const bool readable = fs.walkFolder(
        tree.root(), {.files = files, .folders = folders, .sizeAndTime = true}, [&](const WalkEntry& entry) {
            QString line = entry.name + (entry.isFolder ? QStringLiteral(" folder") : QStringLiteral(" file"));
            if (entry.name == u"a.txt") {
                line += u' ' + QString::number(entry.size);
                // Compared at whole seconds, since modifiedSecs counts seconds.
                if (QDateTime::fromSecsSinceEpoch(entry.modifiedSecs) != when)
                    line += QStringLiteral(" wrong time");
            }
            visited.append(line);
            return true;
        });
    QVERIFY(readable);
    visited.sort();
    QCOMPARE(visited, seen);

    int calls = 0;
    QVERIFY(fs.walkFolder(tree.root(), {.files = true, .folders = true, .sizeAndTime = false}, [&](const WalkEntry&) {
        ++calls;
        return false;  // the first entry ends the walk
    }));
    QCOMPARE(calls, 1);
    // A missing folder makes the walk report false.
    QVERIFY(!fs.walkFolder(tree.path(QStringLiteral("missing")), {}, [](const WalkEntry&) { return true; }));
}

void LocalFileSystemTest::reportsVolumeAndFreeSpace() {
    test::TempTree tree;
    LocalFileSystem fs;
    const auto free = fs.freeSpace(QStringLiteral("/"));
    QVERIFY(free && *free > 0);
    QVERIFY(fs.freeSpace(tree.path(QStringLiteral("not/yet/made"))));  // the nearest existing folder counts
    // volumeOf also works for a path not made yet, giving the volume of the tree root.
    QCOMPARE(fs.volumeOf(tree.path(QStringLiteral("not/yet"))), QStorageInfo(tree.root()).rootPath());
}

// failListing is set with a trailing slash and still applies to the path without one, and
// setVolume covers paths inside the folder. failReading holds for a file made after it was set,
// both by path and by name through an open folder.
void LocalFileSystemTest::testDoubleFailsChosenPaths() {
    test::TempTree tree;
    tree.file(QStringLiteral("locked.txt"));
    tree.file(QStringLiteral("free.txt"));
    tree.folder(QStringLiteral("secret"));
    test::FaultyFileSystem fs;
    fs.failDeleting(tree.path(QStringLiteral("locked.txt")));
    fs.failListing(tree.path(QStringLiteral("secret/")));
    fs.setVolume(tree.path(QStringLiteral("secret")), QStringLiteral("/mnt/other"));
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("locked.txt"))) != Acted::Done);
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("free.txt"))) == Acted::Done);
    QVERIFY(!fs.listFiles(tree.path(QStringLiteral("secret"))));
    fs.failReading(tree.path(QStringLiteral("free2.txt")));
    tree.file(QStringLiteral("free2.txt"));
    const auto open = fs.openFolder(tree.root());
    QVERIFY(!fs.openForReadingIn(*open, QStringLiteral("free2.txt")));
    QVERIFY(!fs.openForReading(tree.path(QStringLiteral("free2.txt"))));
    QCOMPARE(fs.volumeOf(tree.path(QStringLiteral("secret/x"))), QStringLiteral("/mnt/other"));
    QVERIFY(tree.exists(QStringLiteral("locked.txt")));
    QCOMPARE(fs.changedPaths.size(), 2);
}

// A NUL would cut the path short and name another item; a lone surrogate that stands for no byte
// names nothing. Neither reaches the system.
void LocalFileSystemTest::pathsTheSystemCannotTakeReachNothing() {
    test::TempTree tree;
    tree.file(QStringLiteral("outside/f"));
    tree.folder(QStringLiteral("outside/s"));
    LocalFileSystem fs;
    const QString nul(1, QChar(u'\0'));
    // Cut at the NUL, this path would name the existing outside/ folder.
    const QString cut = tree.path(QStringLiteral("outside/")) + nul + QStringLiteral("registered/");
    QVERIFY(!fs.folderExists(cut));
    QVERIFY(!fs.listFiles(cut));
    QVERIFY(!fs.listFolders(cut));
    QVERIFY(!fs.openFolder(cut));
    QVERIFY(!fs.openForReading(tree.path(QStringLiteral("outside/f")) + nul + QStringLiteral("x")));
    QVERIFY(deletePath(fs, tree.path(QStringLiteral("outside/f")) + nul + QStringLiteral("x")) != Acted::Done);
    QVERIFY(removeTreePath(fs, tree.path(QStringLiteral("outside/s")) + nul + QStringLiteral("x")) != Acted::Done);
    QVERIFY(removeEmptyPath(fs, tree.path(QStringLiteral("outside/s")) + nul + QStringLiteral("x")) != Acted::Done);
    QVERIFY(!createFolderPath(fs, tree.path(QStringLiteral("new")) + nul + QStringLiteral("x")));
    // 0xD800 is a lone high surrogate, a character with no byte form.
    QVERIFY(!createFolderPath(fs, tree.path(QStringLiteral("odd")) + QChar(0xD800)));
    QVERIFY(movePath(fs, tree.path(QStringLiteral("outside/f")) + nul + QStringLiteral("x"),
                     tree.path(QStringLiteral("g"))) != Acted::Done);
    QVERIFY(movePath(fs, tree.path(QStringLiteral("outside/s")),
                     tree.path(QStringLiteral("t")) + nul + QStringLiteral("x")) != Acted::Done);
    // After every refusal above, nothing was made, removed or moved.
    QCOMPARE(tree.names(QStringLiteral("outside")), (QStringList{QStringLiteral("f"), QStringLiteral("s")}));
    QCOMPARE(tree.names(), QStringList{QStringLiteral("outside")});
}

// "x\xff" and "x\xef\xbf\xbd" once both read as "x\uFFFD": every call must reach the file of
// the very bytes it was listed with.
void LocalFileSystemTest::namesInBytesReachTheirOwnFile() {
    test::TempTree tree;
    // The raw helpers take byte names, so these names need not be valid UTF-8.
    QVERIFY(tree.rawFolder("in"));
    QVERIFY(tree.rawFile("in/x\xff", "latin"));
    QVERIFY(tree.rawFile("in/x\xef\xbf\xbd", "replacement"));
    QVERIFY(tree.rawFolder("in/d\xfe"));
    QVERIFY(tree.rawFile("in/d\xfe/inner\xfd", "inner"));
    LocalFileSystem fs;
    const auto files = fs.listFiles(tree.path(QStringLiteral("in")));
    const auto folders = fs.listFolders(tree.path(QStringLiteral("in")));
    QVERIFY(files && folders);
    // The two files whose names would decode alike are still listed as two.
    QCOMPARE(files->size(), 2);
    QCOMPARE(folders->size(), 1);
    const auto contentOf = [](ReadableFile* file) {
        char bytes[16];
        const qint64 got = file ? file->readAt(0, bytes, sizeof bytes) : -1;
        return got < 0 ? QByteArray() : QByteArray(bytes, got);
    };
    const auto open = fs.openFolder(tree.path(QStringLiteral("in")));
    QString latin, replacement;
    for (const DirEntry& e : *files) {
        QVERIFY(fs.fileExists(e.path));
        const QByteArray content = contentOf(fs.openForReading(e.path).get());
        // Reading by name through the open folder reaches the same file as reading by path.
        QCOMPARE(contentOf(fs.openForReadingIn(*open, e.name).get()), content);
        (content == "latin" ? latin : replacement) = e.path;
    }
    // The two files got distinct paths.
    QVERIFY(!latin.isEmpty() && !replacement.isEmpty() && latin != replacement);
    const QString folder = folders->first().path;
    QVERIFY(fs.folderExists(folder));
    const auto inner = fs.listFiles(folder);
    QVERIFY(inner && inner->size() == 1);

    // The file moves into a folder whose own name is not UTF-8, and its content is read back under
    // the raw name.
    QVERIFY(movePath(fs, replacement, joinPath(folder, QStringLiteral("moved"))) == Acted::Done);
    QCOMPARE(tree.rawRead("in/d\xfe/moved"), QByteArray("replacement"));
    QVERIFY(deletePath(fs, inner->first().path) == Acted::Done);
    QCOMPARE(tree.rawNames("in/d\xfe"), QList<QByteArray>{"moved"});
    // fromNativeName turns bytes into a name that the file system maps back to the very same
    // bytes, as rawNames shows below.
    QVERIFY(createFolderPath(fs, joinPath(folder, fromNativeName("new\xfc"))));
    QVERIFY(movePath(fs, joinPath(folder, fromNativeName("new\xfc")),
                     joinPath(folder, fromNativeName("renamed\xfb"))) == Acted::Done);
    QCOMPARE(tree.rawNames("in/d\xfe"), (QList<QByteArray>{"moved", "renamed\xfb"}));
    QVERIFY(removeEmptyPath(fs, joinPath(folder, fromNativeName("renamed\xfb"))) == Acted::Done);
    QVERIFY(!deleteNamed(fs, *open, lastPathPart(folder)));  // a folder is no file
    QVERIFY(trashPath(fs, latin) == Acted::Done);
    // Trashing the latin file leaves only the folder in in.
    QCOMPARE(tree.rawNames("in"), QList<QByteArray>{"d\xfe"});
    // removeTreePath takes the folder with its non-UTF-8 name and the moved file still inside it.
    QVERIFY(removeTreePath(fs, folder) == Acted::Done);
    QVERIFY(tree.rawNames("in").isEmpty());
    QVERIFY(QDir(m_dataHome.path(QStringLiteral("Trash/files"))).entryList(QDir::Files).size() == 1);
}

QTEST_GUILESS_MAIN(LocalFileSystemTest)
#include "tst_localfilesystem.moc"
