/*
 * Tests SimulatedFileSystem, the picture of the disk that a dry run and a preview act on. It is
 * built over a FaultyFileSystem and answers as the disk would after the changes, while the disk
 * itself stays as it was. Changes go in through the path helpers (deletePath, movePath,
 * createFolderPath, removeTreePath, removeEmptyPath) or the handle calls on folders opened with
 * openFolder and openFolderIn. Reads then go through listings, existence checks, walks and
 * stateIn. Each test checks the picture's answers and then confirms the disk is untouched, through
 * TempTree names and an empty real.changedPaths. Several tests pin down when an entry handed over
 * by a listing or walk may be acted on without a fresh look-up, and that such shortcuts answer
 * exactly as a look-up would.
 */
#include "operations/SimulatedFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/PathActions.h"
#include "support/TempTree.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// A failed listing (nullopt) yields the same empty list as an empty folder. Sorting makes
// comparisons independent of listing order.
QStringList names(const std::optional<QList<DirEntry>>& entries) {
    QStringList result;
    for (const DirEntry& entry : entries.value_or(QList<DirEntry>())) result.append(entry.name);
    result.sort();
    return result;
}

// Reads at most 64 bytes from offset 0, which is enough for the short contents written here. A
// null file or a negative read returns the marker "unreadable", so a comparison fails visibly
// instead of dereferencing null.
QByteArray content(const std::unique_ptr<ReadableFile>& file) {
    QByteArray bytes(64, '\0');
    const qint64 got = file ? file->readAt(0, bytes.data(), bytes.size()) : -1;
    return got < 0 ? QByteArray("unreadable") : bytes.left(got);
}

}  // namespace

// The picture of the folders that a dry run and a preview work on: it answers like the disk
// after the changes, and the disk never changes.
class SimulatedFileSystemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laterReadsSeeDeletionsMovesAndNewEntries();
    void movedFolderCarriesWhatChangedBelowIt();
    void lookupsInOneFolderSeeTheFolderChange();
    void deletionsDuringAWalkAnswerAsLookupsWould_data();
    void deletionsDuringAWalkAnswerAsLookupsWould();
    void folderTakenAfterItsWalkAnswersAsALookupWould();
    void listedSubfolderOpensUntilTaken();
    void listedSubfoldersOpenInAnyOrder_data();
    void listedSubfoldersOpenInAnyOrder();
    void lookupsBetweenAFolderAndItsSubfolderSeeBothChange();
    void folderIsEmptyOnceEveryWalkedEntryIsTaken_data();
    void folderIsEmptyOnceEveryWalkedEntryIsTaken();
    void refusesWhatTheRealSystemWould_data();
    void refusesWhatTheRealSystemWould();
    void walkedFileGoesWithoutALookupUntilTaken();
    void fileAskedForDuringItsWalkGoesUntilThePictureChanges();
};

void SimulatedFileSystemTest::laterReadsSeeDeletionsMovesAndNewEntries() {
    TempTree tree;
    // The fixed modification time lets the test check that the moved entry keeps it.
    tree.file(QStringLiteral("in/a.txt"), "a", QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    tree.file(QStringLiteral("in/b.txt"), "bb");
    tree.file(QStringLiteral("in/dir/inner.txt"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    // "in" ends in a slash, so names are appended bare, while "stage" has none and needs "/".
    const QString in = tree.path(QStringLiteral("in/"));
    const QString stage = tree.path(QStringLiteral("stage"));

    // The order matters: "stage" is created before "marker", since a file in a missing folder is
    // refused (see refusesWhatTheRealSystemWould).
    QVERIFY(deletePath(sim, in + QStringLiteral("b.txt")) == Acted::Done);
    QVERIFY(createFolderPath(sim, stage));
    QVERIFY(createFilePath(sim, stage + QStringLiteral("/marker"), "mark"));
    QVERIFY(movePath(sim, in + QStringLiteral("a.txt"), stage + QStringLiteral("/a.txt")) == Acted::Done);
    QVERIFY(movePath(sim, in + QStringLiteral("dir"), stage + QStringLiteral("/dir")) == Acted::Done);

    // "b.txt" was deleted and "a.txt" and "dir" were moved out, so the picture shows "in" with
    // nothing in it.
    QCOMPARE(names(sim.listFiles(in)), QStringList());
    QCOMPARE(names(sim.listFolders(in)), QStringList());
    QVERIFY(!sim.fileExists(in + QStringLiteral("b.txt")));
    QCOMPARE(names(sim.listFiles(stage)), (QStringList{QStringLiteral("a.txt"), QStringLiteral("marker")}));
    QCOMPARE(names(sim.listFiles(stage + QStringLiteral("/dir"))), QStringList{QStringLiteral("inner.txt")});
    const QList<DirEntry> staged = sim.listFiles(stage).value();
    const auto moved =
        std::find_if(staged.cbegin(), staged.cend(), [](const DirEntry& e) { return e.name == u"a.txt"; });
    // Size 1 comes from the content "a". The moved entry keeps its size and time and reports its
    // new path.
    QCOMPARE(moved->size, 1);
    QCOMPARE(moved->modified(), QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    QCOMPARE(moved->path, stage + QStringLiteral("/a.txt"));
    QCOMPARE(content(sim.openForReading(stage + QStringLiteral("/a.txt"))), QByteArray("a"));
    QCOMPARE(content(sim.openForReading(stage + QStringLiteral("/marker"))), QByteArray("mark"));
    // By name within a folder held open: the real folder's descriptor no longer shows the picture.
    QCOMPARE(content(sim.openForReadingIn(*sim.openFolder(stage), QStringLiteral("marker"))), QByteArray("mark"));
    // "b.txt" is still on disk but deleted in the picture, so opening it by name through the held
    // folder fails.
    QVERIFY(!sim.openForReadingIn(*sim.openFolder(in), QStringLiteral("b.txt")));

    // The removal succeeds because "in" is empty in the picture, although the disk folder still
    // has all three entries. "stage" holds files, so its removal is refused.
    QVERIFY(removeEmptyPath(sim, in) == Acted::Done);  // empty in the picture
    QVERIFY(!sim.folderExists(in));
    QVERIFY(removeEmptyPath(sim, stage) != Acted::Done);

    // Nothing done above reached the disk: "in" keeps its entries and "stage" was never made.
    QCOMPARE(tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("dir")}));
    QVERIFY(!tree.exists(QStringLiteral("stage")));
    QVERIFY(real.changedPaths.isEmpty());
}

// A file taken from a folder and a file made in it stay so when the folder moves on; a folder
// that goes takes everything below it along.
void SimulatedFileSystemTest::movedFolderCarriesWhatChangedBelowIt() {
    TempTree tree;
    tree.file(QStringLiteral("in/dir/gone.txt"));
    tree.file(QStringLiteral("in/dir/kept.txt"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString dir = tree.path(QStringLiteral("in/dir"));
    // Deleting "gone.txt" and making "new.txt" before the move must travel with the folder to
    // "moved".
    QVERIFY(deletePath(sim, dir + QStringLiteral("/gone.txt")) == Acted::Done);
    QVERIFY(createFilePath(sim, dir + QStringLiteral("/new.txt"), "n"));
    QVERIFY(movePath(sim, dir, tree.path(QStringLiteral("moved"))) == Acted::Done);
    QCOMPARE(names(sim.listFiles(tree.path(QStringLiteral("moved")))),
             (QStringList{QStringLiteral("kept.txt"), QStringLiteral("new.txt")}));
    QVERIFY(!sim.folderExists(dir));
    // Removing "moved" in the picture also takes "new.txt", which exists only in the picture.
    QVERIFY(removeTreePath(sim, tree.path(QStringLiteral("moved"))) == Acted::Done);
    QVERIFY(!sim.fileExists(tree.path(QStringLiteral("moved/new.txt"))));
    // A folder recreated at the same path starts empty: "kept.txt" from the disk does not reappear
    // in it.
    QVERIFY(createFolderPath(sim, tree.path(QStringLiteral("moved"))));
    QCOMPARE(names(sim.listFiles(tree.path(QStringLiteral("moved")))), QStringList());
    QCOMPARE(tree.names(QStringLiteral("in/dir")),
             (QStringList{QStringLiteral("gone.txt"), QStringLiteral("kept.txt")}));
}

// Entries of one folder are looked up one after another: what happens to the folder itself between
// two look-ups shows at the next one.
void SimulatedFileSystemTest::lookupsInOneFolderSeeTheFolderChange() {
    TempTree tree;
    tree.file(QStringLiteral("in/a.txt"));
    tree.file(QStringLiteral("in/b.txt"));
    tree.file(QStringLiteral("in/sub/c.txt"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString in = tree.path(QStringLiteral("in"));
    const QString moved = tree.path(QStringLiteral("moved"));
    QVERIFY(deletePath(sim, in + QStringLiteral("/a.txt")) == Acted::Done);
    // Before the move, "b.txt" is still found at its old path. The move is what makes it vanish
    // there and appear under "moved".
    QVERIFY(sim.fileExists(in + QStringLiteral("/b.txt")));
    QVERIFY(movePath(sim, in, moved) == Acted::Done);
    QVERIFY(!sim.fileExists(in + QStringLiteral("/b.txt")));
    QVERIFY(sim.fileExists(moved + QStringLiteral("/b.txt")));
    QVERIFY(!sim.fileExists(moved + QStringLiteral("/a.txt")));
    QVERIFY(sim.fileExists(moved + QStringLiteral("/sub/c.txt")));
    QVERIFY(removeTreePath(sim, moved + QStringLiteral("/sub")) == Acted::Done);
    QVERIFY(!sim.fileExists(moved + QStringLiteral("/sub/c.txt")));
    // "c.txt" is still on disk under "in/sub", but the recreated "sub" must not show it.
    QVERIFY(createFolderPath(sim, moved + QStringLiteral("/sub")));
    QVERIFY(!sim.fileExists(moved + QStringLiteral("/sub/c.txt")));
    QVERIFY(removeTreePath(sim, moved) == Acted::Done);
    QVERIFY(!sim.fileExists(moved + QStringLiteral("/b.txt")));
}

// The usual dry run deletes each file as the walk of its folder hands it over. Such a deletion
// succeeds exactly when a look-up would find the file: once, and not after something else took
// it or the folder it is in, whatever happened while the walk went on.
void SimulatedFileSystemTest::deletionsDuringAWalkAnswerAsLookupsWould_data() {
    // atFirstVisit names what happens at the first file handed over. deletedAtTheirVisit is how
    // many files are then deleted when the walk reaches them.
    QTest::addColumn<QString>("atFirstVisit");
    QTest::addColumn<int>("deletedAtTheirVisit");
    QTest::newRow("nothing else") << QString() << 3;
    // The new file is handed over after the three originals, so 4 deletions succeed.
    QTest::newRow("a file made beside, handed over last") << QStringLiteral("make") << 4;
    // One file that has not yet been visited is taken early, so only 2 remain to be deleted at
    // their own visits.
    QTest::newRow("a file not yet visited taken") << QStringLiteral("take other") << 2;
    QTest::newRow("the folder walked again inside") << QStringLiteral("walk again") << 0;
    QTest::newRow("the folder taken") << QStringLiteral("take folder") << 0;
    QTest::newRow("the folder moved") << QStringLiteral("move folder") << 0;
}

void SimulatedFileSystemTest::deletionsDuringAWalkAnswerAsLookupsWould() {
    QFETCH(QString, atFirstVisit);
    QFETCH(int, deletedAtTheirVisit);
    TempTree tree;
    const QStringList files{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    for (const QString& name : files) tree.file(QStringLiteral("in/") + name);
    tree.folder(QStringLiteral("in/sub"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString in = tree.path(QStringLiteral("in"));
    // The comma operator drops the deletion result and returns true so the walk carries on.
    const auto deleteEvery = [&](const WalkEntry& entry) { return deletePath(sim, in + u'/' + entry.name), true; };

    int deleted = 0;
    bool first = true;
    // QVERIFY returns without a value on failure, so checks inside this bool callback are wrapped
    // in immediately invoked void lambdas.
    QVERIFY(sim.walkFolder(in, {.files = true, .folders = true}, [&](const WalkEntry& entry) {
        const QString path = in + u'/' + entry.name;
        if (entry.isFolder) {
            // A folder entry cannot be removed as a file, so "sub" survives and is never counted.
            [&] { QVERIFY(deletePath(sim, path) != Acted::Done); }();
            return true;
        }
        // std::exchange yields true only on the first file handed over, then sets first to false.
        if (std::exchange(first, false)) {
            if (atFirstVisit == u"make")
                createFilePath(sim, in + QStringLiteral("/new.txt"), "n");
            else if (atFirstVisit == u"take other")
                deletePath(sim, in + u'/' + (entry.name == files[0] ? files[1] : files[0]));
            else if (atFirstVisit == u"walk again")
                sim.walkFolder(in, {}, deleteEvery);
            else if (atFirstVisit == u"take folder")
                removeTreePath(sim, in);
            else if (atFirstVisit == u"move folder")
                movePath(sim, in, tree.path(QStringLiteral("moved")));
        }
        // Each file may go at most once: the second attempt and the existence check must both say
        // it is gone, whatever happened before.
        const bool gone = deletePath(sim, path) == Acted::Done;
        deleted += gone ? 1 : 0;
        [&] { QVERIFY2(deletePath(sim, path) != Acted::Done, qPrintable(entry.name)); }();
        [&] { QVERIFY(!sim.fileExists(path)); }();
        return true;
    }));
    QCOMPARE(deleted, deletedAtTheirVisit);
    // Every case ends with no files in "in" in the picture, whether it was deleted, moved or taken
    // with its folder.
    QCOMPARE(names(sim.listFiles(in)), QStringList());
    // The disk still holds the three files and "sub", whichever case ran.
    QCOMPARE(tree.names(QStringLiteral("in")), files + QStringList{QStringLiteral("sub")});
    QVERIFY(real.changedPaths.isEmpty());
}

// Empty folders are judged by a walk and then taken: that deletion too succeeds exactly when a
// look-up would find the folder.
void SimulatedFileSystemTest::folderTakenAfterItsWalkAnswersAsALookupWould() {
    TempTree tree;
    tree.folder(QStringLiteral("in/a"));
    tree.folder(QStringLiteral("in/b"));
    tree.file(QStringLiteral("in/c/x.txt"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    // The callback accepts every entry, so the result only tells whether the folder could be
    // walked.
    const auto walked = [&](const QString& name) {
        return sim.walkFolder(tree.path(QStringLiteral("in/") + name), {}, [](const WalkEntry&) { return true; });
    };
    const auto take = [&](const QString& name) {
        return removeTreePath(sim, tree.path(QStringLiteral("in/") + name)) == Acted::Done;
    };

    QVERIFY(walked(QStringLiteral("a")));
    QVERIFY(take(QStringLiteral("a")));
    // The folder was the last one walked, yet it must not be treated as still present.
    QVERIFY(!take(QStringLiteral("a")));  // gone now, though it was the last one walked
    QVERIFY(!walked(QStringLiteral("a")));
    QVERIFY(!take(QStringLiteral("a")));
    QVERIFY(walked(QStringLiteral("b")));
    QVERIFY(movePath(sim, tree.path(QStringLiteral("in/b")), tree.path(QStringLiteral("moved"))) == Acted::Done);
    // "b" was walked and then moved away, so taking it at its old path fails.
    QVERIFY(!take(QStringLiteral("b")));  // moved away after its walk
    QVERIFY(walked(QStringLiteral("c")));
    QVERIFY(deletePath(sim, tree.path(QStringLiteral("in/c/x.txt"))) == Acted::Done);
    // "c" is taken after its only file was deleted in the picture.
    QVERIFY(take(QStringLiteral("c")));
    QVERIFY(!walked(QStringLiteral("missing")));
    QVERIFY(!take(QStringLiteral("missing")));
    QCOMPARE(tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QVERIFY(real.changedPaths.isEmpty());
}

// A subfolder that a listing of its folder handed over opens without a look-up, until the picture
// takes it, or takes or moves its folder.
void SimulatedFileSystemTest::listedSubfolderOpensUntilTaken() {
    TempTree tree;
    tree.folder(QStringLiteral("in/a"));
    tree.folder(QStringLiteral("in/b"));
    tree.file(QStringLiteral("in/f"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const auto in = sim.openFolder(tree.path(QStringLiteral("in")));
    // Only folders are listed, so the file "f" is absent and the names are "a" and "b".
    QCOMPARE(names(sim.listFoldersIn(*in)), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(sim.openFolderIn(*in, QStringLiteral("a")));
    // "f" is a file, so it does not open as a folder even through the held handle.
    QVERIFY(!sim.openFolderIn(*in, QStringLiteral("f")));
    QCOMPARE(removeTreePath(sim, tree.path(QStringLiteral("in/a"))), Acted::Done);
    // Once taken in the picture, "a" no longer opens through the handle obtained before.
    QVERIFY(!sim.openFolderIn(*in, QStringLiteral("a")));
    QVERIFY(sim.openFolderIn(*in, QStringLiteral("b")));
    QCOMPARE(movePath(sim, tree.path(QStringLiteral("in")), tree.path(QStringLiteral("moved"))), Acted::Done);
    // Moving the whole folder makes the old handle's remaining subfolder "b" unreachable too.
    QVERIFY(!sim.openFolderIn(*in, QStringLiteral("b")));
    QCOMPARE(tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("f")}));
}

// Listed subfolders are mostly opened in the listing's order, each perhaps taken after it was
// opened; any other order of openings and takings answers the same: a subfolder opens while it
// was listed and not taken. Steps: "o" opens, "t" takes, each followed by the subfolder's name.
void SimulatedFileSystemTest::listedSubfoldersOpenInAnyOrder_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("in order") << "oa ta ob oc tc od oe";
    QTest::newRow("backwards") << "oe te od oc tc ob oa oe oc";
    QTest::newRow("taken before reached") << "tc oa ob oc od tb ob oe";
    QTest::newRow("again and again") << "oa oa ta oa ob ob oa tb ob";
    QTest::newRow("skipping ahead") << "od oe oa ob tb oc ob od";
    QTest::newRow("not listed") << "oa of ob tf oc oz od";
}

void SimulatedFileSystemTest::listedSubfoldersOpenInAnyOrder() {
    QFETCH(QString, steps);
    TempTree tree;
    const QStringList listed{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                             QStringLiteral("e")};
    for (const QString& name : listed) tree.folder(QStringLiteral("in/") + name);
    tree.file(QStringLiteral("in/f"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString inPath = tree.path(QStringLiteral("in"));
    const auto in = sim.openFolder(inPath);
    QCOMPARE(names(sim.listFoldersIn(*in)), listed);
    QSet<QString> taken;
    // Models the expected answer: a subfolder opens only while it was listed and has not been
    // taken.
    const auto stillListed = [&](const QString& name) { return listed.contains(name) && !taken.contains(name); };
    for (const QString& step : steps.split(u' ')) {
        const QString name = step.mid(1);
        if (step.startsWith(u't')) {
            // A take succeeds for a listed subfolder not yet taken, and also for the file "f",
            // which removeTreePath removes too. Names are recorded as taken even when the take
            // fails, and each row takes a name at most once.
            QCOMPARE(removeTreePath(sim, inPath + u'/' + name) == Acted::Done, stillListed(name) || name == u"f");
            taken.insert(name);
        } else {
            // "of" names a file and "oz" a missing entry, so neither opens.
            QVERIFY2(bool(sim.openFolderIn(*in, name)) == stillListed(name), qPrintable(step));
        }
    }
    QVERIFY(real.changedPaths.isEmpty());
}

// Look-ups alternate between the entries of a folder and those of a subfolder just walked (EM's
// thumbnail cache): what happens to either shows at the next look-up in each.
void SimulatedFileSystemTest::lookupsBetweenAFolderAndItsSubfolderSeeBothChange() {
    TempTree tree;
    tree.file(QStringLiteral("in/a"));
    tree.file(QStringLiteral("in/b"));
    tree.file(QStringLiteral("in/sub/x"));
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString in = tree.path(QStringLiteral("in"));
    QCOMPARE(deletePath(sim, in + QStringLiteral("/a")), Acted::Done);
    QVERIFY(sim.fileExists(in + QStringLiteral("/sub/x")));
    QVERIFY(sim.fileExists(in + QStringLiteral("/b")));
    QVERIFY(sim.fileExists(in + QStringLiteral("/sub/x")));
    const auto inFolder = sim.openFolder(in);
    // A state that gives only the kind, with no inode, so removeTreeIn cannot rely on an earlier
    // walk for it.
    ItemState folder;
    folder.kind = ItemState::Kind::Folder;
    QVERIFY(sim.fileExists(in + QStringLiteral("/sub/x")));
    QCOMPARE(sim.removeTreeIn(*inFolder, QStringLiteral("sub"), folder), Acted::Done);
    QVERIFY(sim.fileExists(in + QStringLiteral("/b")));
    // Removing "sub" through the parent handle must show at the next path look-up inside it.
    QVERIFY(!sim.fileExists(in + QStringLiteral("/sub/x")));
    QVERIFY(createFolderPath(sim, in + QStringLiteral("/sub")));
    // The recreated "sub" is empty, even though "x" is still on disk there.
    QVERIFY(!sim.fileExists(in + QStringLiteral("/sub/x")));
    QVERIFY(sim.folderExists(in + QStringLiteral("/sub")));
    QCOMPARE(movePath(sim, in, tree.path(QStringLiteral("moved"))), Acted::Done);
    QVERIFY(!sim.folderExists(in + QStringLiteral("/sub")));
    QVERIFY(!sim.fileExists(in + QStringLiteral("/b")));
    QVERIFY(sim.fileExists(tree.path(QStringLiteral("moved/b"))));
    QVERIFY(sim.folderExists(tree.path(QStringLiteral("moved/sub"))));
    // The move carries the recreated, empty "sub" along, without the disk's "x".
    QVERIFY(!sim.fileExists(tree.path(QStringLiteral("moved/sub/x"))));
}

void SimulatedFileSystemTest::folderIsEmptyOnceEveryWalkedEntryIsTaken_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("taken");
    // Any other value makes nothing afterwards.
    QTest::addColumn<QString>("afterwards");  // "make": a file is made in the folder after the walk
    QTest::addColumn<bool>("removed");
    const QStringList one{QStringLiteral("Thumbs.db")};
    const QStringList two{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("nothing in it") << QStringList() << QStringList() << QString() << true;
    QTest::newRow("its one file taken") << one << one << QString() << true;
    QTest::newRow("one of two taken") << two << QStringList{QStringLiteral("a")} << QString() << false;
    QTest::newRow("both taken") << two << two << QString() << true;
    QTest::newRow("a file made after the walk") << one << one << QStringLiteral("make") << false;
}

// EM's judging walks a subfolder whole, takes its thumbnail cache and removes it: the removal needs
// no look-up, and answers as one would.
void SimulatedFileSystemTest::folderIsEmptyOnceEveryWalkedEntryIsTaken() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, taken);
    QFETCH(QString, afterwards);
    QFETCH(bool, removed);
    TempTree tree;
    tree.folder(QStringLiteral("in/sub"));
    for (const QString& name : files) tree.file(QStringLiteral("in/sub/") + name);
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString sub = tree.path(QStringLiteral("in/sub"));
    // The whole subfolder is walked first. The removal below is judged from the walk plus the
    // deletions made since.
    QVERIFY(sim.walkFolder(sub, {.files = true, .folders = true}, [](const WalkEntry&) { return true; }));
    for (const QString& name : taken) QCOMPARE(deletePath(sim, sub + u'/' + name), Acted::Done);
    if (afterwards == u"make")
        QVERIFY(createFilePath(sim, sub + QStringLiteral("/new"), "n"));
    // The removal succeeds only when every walked entry was taken and nothing was made after the
    // walk.
    QCOMPARE(removeEmptyPath(sim, sub) == Acted::Done, removed);
    QCOMPARE(sim.folderExists(sub), !removed);
    // The disk folder exists in every case; only the picture may lose it.
    QVERIFY(tree.exists(QStringLiteral("in/sub")));
}

void SimulatedFileSystemTest::refusesWhatTheRealSystemWould_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("file onto a taken name")
        << QStringLiteral("move") << QStringLiteral("a.txt") << QStringLiteral("b.txt");
    QTest::newRow("file into a missing folder")
        << QStringLiteral("move") << QStringLiteral("a.txt") << QStringLiteral("missing/a.txt");
    QTest::newRow("folder onto a taken name")
        << QStringLiteral("move") << QStringLiteral("dir") << QStringLiteral("b.txt");
    QTest::newRow("folder into itself") << QStringLiteral("move") << QStringLiteral("dir")
                                        << QStringLiteral("dir/inside");
    QTest::newRow("folder onto another volume")
        << QStringLiteral("move") << QStringLiteral("dir") << QStringLiteral("other/dir");
    QTest::newRow("missing file") << QStringLiteral("deleteFile") << QStringLiteral("missing") << QString();
    QTest::newRow("folder as a file deleted") << QStringLiteral("deleteFile") << QStringLiteral("dir") << QString();
    QTest::newRow("file over a file") << QStringLiteral("createFile") << QStringLiteral("a.txt") << QString();
    QTest::newRow("folder in a missing folder") << QStringLiteral("createFolder") << QStringLiteral("x/y") << QString();
}

void SimulatedFileSystemTest::refusesWhatTheRealSystemWould() {
    QFETCH(QString, call);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TempTree tree;
    tree.file(QStringLiteral("a.txt"));
    tree.file(QStringLiteral("b.txt"));
    tree.folder(QStringLiteral("dir"));
    tree.folder(QStringLiteral("other"));
    FaultyFileSystem real;
    // Marks "other" as a separate volume, so moving a folder there is refused as the real system
    // would refuse it.
    real.setVolume(tree.path(QStringLiteral("other")), QStringLiteral("/mnt/other"));
    SimulatedFileSystem sim(real);
    const QString source = tree.path(from);
    const QString target = tree.path(to);
    bool done = true;
    if (call == u"move")
        done = movePath(sim, source, target) == Acted::Done;
    else if (call == u"deleteFile")
        done = deletePath(sim, source) == Acted::Done;
    else if (call == u"createFile")
        done = createFilePath(sim, source, "x");
    else
        done = createFolderPath(sim, source);
    // Every row names an action the real system refuses, so none may succeed.
    QVERIFY(!done);
    QVERIFY(sim.fileExists(tree.path(QStringLiteral("a.txt"))));
    QVERIFY(sim.folderExists(tree.path(QStringLiteral("dir"))));
    // For a refused move, the target must not have appeared. "b.txt" is skipped because it already
    // exists, and rows with no target are skipped too.
    if (!to.isEmpty() && to != u"b.txt")
        QVERIFY(!sim.exists(target));
}

// A file judged by a walk of its folder (its state tells its inode) is deleted and found unchanged
// without a look-up, as the disk never changes under the picture: taken away from the disk
// meanwhile, it still goes. Once the picture has taken it, or its folder, it is gone; a state that
// tells only the kind needs a look-up.
void SimulatedFileSystemTest::walkedFileGoesWithoutALookupUntilTaken() {
    TempTree tree;
    for (const char* name : {"a", "b", "c"}) tree.file(QStringLiteral("in/") + QLatin1StringView(name), "x");
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString inPath = tree.path(QStringLiteral("in"));
    const auto in = sim.openFolder(inPath);
    QHash<QString, ItemState> judged;
    // The listing's states carry the inode that lets a later deletion skip the look-up.
    for (const DirEntry& entry : sim.listFilesIn(*in).value_or(QList<DirEntry>()))
        judged.insert(entry.name, entry.state);
    QCOMPARE(judged.size(), 3);
    QVERIFY(judged.value(QStringLiteral("a")).inode != 0);

    // Removed from the disk directly, behind the picture's back.
    QVERIFY(QFile::remove(tree.path(QStringLiteral("in/a"))));
    ItemState kindOnly;
    kindOnly.kind = ItemState::Kind::File;
    // A kind-only state forces a look-up, which finds "a" gone from the disk, so the deletion is
    // refused.
    QVERIFY(sim.deleteIn(*in, QStringLiteral("a"), kindOnly) != Acted::Done);
    // The full state skips the look-up, so the deletion succeeds even though the disk lost "a".
    // The second attempt fails because the picture has now taken it.
    QCOMPARE(sim.deleteIn(*in, QStringLiteral("a"), judged.value(QStringLiteral("a"))), Acted::Done);
    QVERIFY(sim.deleteIn(*in, QStringLiteral("a"), judged.value(QStringLiteral("a"))) != Acted::Done);
    // "b" still matches its listed state until the picture deletes it, after which it no longer
    // does.
    QVERIFY(sim.unchangedIn(*in, QStringLiteral("b"), judged.value(QStringLiteral("b"))));
    QCOMPARE(sim.deleteIn(*in, QStringLiteral("b"), judged.value(QStringLiteral("b"))), Acted::Done);
    QVERIFY(!sim.unchangedIn(*in, QStringLiteral("b"), judged.value(QStringLiteral("b"))));
    // After "in" moves, the handle's entries count as gone, so "c" neither matches nor deletes.
    QCOMPARE(movePath(sim, inPath, tree.path(QStringLiteral("moved"))), Acted::Done);
    QVERIFY(!sim.unchangedIn(*in, QStringLiteral("c"), judged.value(QStringLiteral("c"))));
    QVERIFY(sim.deleteIn(*in, QStringLiteral("c"), judged.value(QStringLiteral("c"))) != Acted::Done);
    // Only the direct QFile::remove touched the disk; "b" and "c" are still there.
    QCOMPARE(tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    QVERIFY(real.changedPaths.isEmpty());
}

// A file whose state was asked for while a walk handed it over is deleted without a look-up while
// the picture changed nothing since, even when the disk lost it meanwhile; after any change, the
// deletion looks it up.
void SimulatedFileSystemTest::fileAskedForDuringItsWalkGoesUntilThePictureChanges() {
    TempTree tree;
    for (const char* name : {"in/a/Thumbs.db", "in/b/Thumbs.db", "in/other"}) tree.file(QString::fromLatin1(name), "x");
    FaultyFileSystem real;
    SimulatedFileSystem sim(real);
    const QString inPath = tree.path(QStringLiteral("in"));
    const auto in = sim.openFolder(inPath);
    const QString thumbs = QStringLiteral("Thumbs.db");
    // Opens the subfolder through the held "in", walks it without size and time, and asks for the
    // state of "Thumbs.db" inside the walk. It then deletes that file from the disk.
    const auto askDuringWalk = [&](const QString& sub) {
        const auto folder = sim.openFolderIn(*in, sub);
        std::optional<ItemState> state;
        QVERIFY(folder &&
                sim.walk(*folder, {.files = true, .folders = true, .sizeAndTime = false}, [&](const WalkEntry&) {
                    state = sim.stateIn(*folder, thumbs);
                    return true;
                }));
        QVERIFY(state && !state->isFolder());
        QVERIFY(QFile::remove(tree.path(QStringLiteral("in/") + sub + u'/' + thumbs)));
    };
    ItemState kindOnly;
    kindOnly.kind = ItemState::Kind::File;
    askDuringWalk(QStringLiteral("a"));
    const auto a = sim.openFolderIn(*in, QStringLiteral("a"));
    // No change to the picture has happened since the walk, so the kind-only deletion succeeds
    // without a look-up. It succeeds once only.
    QCOMPARE(sim.deleteIn(*a, thumbs, kindOnly), Acted::Done);
    QVERIFY(sim.deleteIn(*a, thumbs, kindOnly) != Acted::Done);

    askDuringWalk(QStringLiteral("b"));
    const auto b = sim.openFolderIn(*in, QStringLiteral("b"));
    // This deletion changes the picture, so the later deletion in "b" looks the file up, finds the
    // disk lost it, and is refused.
    QCOMPARE(deletePath(sim, tree.path(QStringLiteral("in/other"))), Acted::Done);
    QVERIFY(sim.deleteIn(*b, thumbs, kindOnly) != Acted::Done);
    QVERIFY(real.changedPaths.isEmpty());
}

QTEST_GUILESS_MAIN(SimulatedFileSystemTest)
#include "tst_simulatedfs.moc"
