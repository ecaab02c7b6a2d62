/*
 * Checks S_TransferFiles, which moves the items of a source folder that match a keyword list and
 * an extension list into a destination, passing through a staging folder. Cases lay out files in
 * the harness tree, then may assign simulated volumes, inject failures through FaultyFileSystem,
 * hook in a file system that acts after each move, or raise a stop. They then compare what sits in
 * the destination, the source and the user folder, and the report rows. The harness's changedPaths
 * shows which staging folder a file passed through. A second run on the same harness shows how a
 * run picks up what an earlier, interrupted run left staged.
 */
#include "OperationHarness.h"
#include "operations/Operations.h"
#include "platform/PathNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// The process name every report row of this operation is expected to carry.
const QString kName = QStringLiteral("ファイル転送");

// The operation receives folder paths with a trailing separator; this one is the "dst" folder of
// the tree, which most cases never create beforehand.
QString destination(const Harness& h) {
    return h.tree.path(QStringLiteral("dst")) + u'/';
}

void run(Harness& h, const QString& keywords, const QString& extensions) {
    S_TransferFiles(h.context(), destination(h), h.in(), keywords, extensions);
}

// Lays out the source: names ending in "/" are folders (with one file inside).
void makeSource(Harness& h, const QStringList& names) {
    // A folder entry gets inner.txt so the folder exists and is not empty; the name without the
    // slash is what later shows up in listings.
    for (const QString& name : names) {
        if (name.endsWith(u'/'))
            h.tree.file(QStringLiteral("in/") + name + QStringLiteral("inner.txt"));
        else
            h.tree.file(QStringLiteral("in/") + name);
    }
}

// Calls back after each move that succeeded, to change the folders under a running transfer.
class AfterMove final : public ForwardingFileSystem {
public:
    AfterMove(FileSystem& inner, std::function<void(const QString& to)> hook)
        : ForwardingFileSystem(inner), m_hook(std::move(hook)) {}
    Acted moveIn(const OpenFolder& from, const QString& name, const ItemState& judged, const OpenFolder& to,
                 const QString& newName) override {
        const Acted moved = ForwardingFileSystem::moveIn(from, name, judged, to, newName);
        if (moved == Acted::Done && !judged.isFolder())
            m_hook(joinPath(to.path(), newName));
        return moved;
    }

private:
    std::function<void(const QString&)> m_hook;
};

// A first transfer that cannot place anything in the destination (full, say): what it staged
// stays in its staging folder.
void runStranding(Harness& h, const QString& destinationFolder, const QStringList& names, const QString& keywords,
                  const QString& extensions) {
    // A fresh FaultyFileSystem receives the harness's volumes, so the staging folder is chosen as
    // it would be in the later run. Every listed name fails to move into the destination, and any
    // move into the source fails, so staged items can neither arrive nor return. The rows are
    // cleared so later assertions see only the next run's output.
    FaultyFileSystem full;
    for (const auto& [path, volume] : h.volumes) full.setVolume(path, volume);
    // Neither the destination nor the source takes them: they stay staged.
    for (const QString& name : names) full.failMoving(joinPath(destinationFolder, name));
    full.failMovingInto(h.in());
    // The same sink and stop flag as the harness, but the faulty file system in place of the
    // harness's own.
    const OperationContext context{full, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    S_TransferFiles(context, destinationFolder, h.in(), keywords, extensions);
    h.sink.rows.clear();
}

// Source and destination on one volume, the user folder on another: staging inside the destination.
void stageInDestination(Harness& h) {
    // Both on /mnt/d, while the user folder keeps its own volume.
    h.setVolume(h.tree.path(QStringLiteral("in")), QStringLiteral("/mnt/d"));
    h.setVolume(h.tree.path(QStringLiteral("dst")), QStringLiteral("/mnt/d"));
}

}  // namespace

class TransferTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conditionsSelectWhatMoves_data();
    void conditionsSelectWhatMoves();
    void reportsFilesAndFoldersButCountsFiles();
    void nothingMatchingRemovesEmptyDestination_data();
    void nothingMatchingRemovesEmptyDestination();
    void endsWithoutRow_data();
    void endsWithoutRow();
    void choosesStagingFolderByVolume_data();
    void choosesStagingFolderByVolume();
    void stagesOnRealSecondVolume();
    void existingTempInDestinationKeepsItsContent();
    void listWithoutEntryMovesNothingFromElsewhere();
    void excludedItemThatCannotReturnStaysStaged();
    void nameTakenInDestinationGoesBack();
    void partialCopiesOfAKilledRunGo();
    void refusedMoveLeavesItemAndOthersStillMove();
    void destinationInsideSourceNeverMoves();
    void stopEndsStagingAndTransfersWhatWasStaged();
    void stopDuringNotConditionsStillAppliesThemAll();
    void itemsStrandedByEarlierRunAreTransferred_data();
    void itemsStrandedByEarlierRunAreTransferred();
    void strandedItemsPassTheNotConditions();
    void stagingFoldersOfOthersAreLeftAlone();
};

void TransferTest::conditionsSelectWhatMoves_data() {
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("left");
    // Comma entries are alternatives, and matching ignores letter case: "Q Report.DOC" matches
    // "report" and "doc". report.pdf fails on its extension and memo.xls on its keyword.
    QTest::newRow("or of extensions") << QStringLiteral("report") << QStringLiteral("xls,doc")
                                      << QStringList{QStringLiteral("report1.xls"), QStringLiteral("Q Report.DOC"),
                                                     QStringLiteral("report.pdf"), QStringLiteral("memo.xls")}
                                      << QStringList{QStringLiteral("Q Report.DOC"), QStringLiteral("report1.xls")}
                                      << QStringList{QStringLiteral("memo.xls"), QStringLiteral("report.pdf")};
    QTest::newRow("or of keywords") << QStringLiteral("a,b") << QStringLiteral("*")
                                    << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                                   QStringLiteral("c.txt")}
                                    << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}
                                    << QStringList{QStringLiteral("c.txt")};
    // A hyphen joins words that must all occur. For files the order is free, so both "2007見積" and
    // "見積_2007" move.
    QTest::newRow("and, either order") << QStringLiteral("2007-見積") << QStringLiteral("*")
                                       << QStringList{QStringLiteral("2007見積.txt"), QStringLiteral("見積_2007.doc"),
                                                      QStringLiteral("2007.txt"), QStringLiteral("見積.txt")}
                                       << QStringList{QStringLiteral("2007見積.txt"), QStringLiteral("見積_2007.doc")}
                                       << QStringList{QStringLiteral("2007.txt"), QStringLiteral("見積.txt")};
    // As these rows expect, a file needs only two of three hyphen-joined words, while a folder
    // needs all three in the given order: a1b2c3 moves, a_b lacks c and c_b_a has them reversed.
    QTest::newRow("and of three words, files need two")
        << QStringLiteral("a-b-c") << QStringLiteral("*")
        << QStringList{QStringLiteral("b_a.txt"), QStringLiteral("a.txt")} << QStringList{QStringLiteral("b_a.txt")}
        << QStringList{QStringLiteral("a.txt")};
    QTest::newRow("and of three words, folders need all in order")
        << QStringLiteral("a-b-c") << QStringLiteral("フォルダ")
        << QStringList{QStringLiteral("a1b2c3/"), QStringLiteral("a_b/"), QStringLiteral("c_b_a/"),
                       QStringLiteral("ab.txt")}
        << QStringList{QStringLiteral("a1b2c3")}
        << QStringList{QStringLiteral("a_b"), QStringLiteral("ab.txt"), QStringLiteral("c_b_a")};
    // A leading "!" excludes, also without regard to case: OLD_b.txt stays under "!old". An
    // extension exclusion leaves README, which has no extension, free to move.
    QTest::newRow("not keyword") << QStringLiteral("*,!old") << QStringLiteral("*")
                                 << QStringList{QStringLiteral("a.txt"), QStringLiteral("OLD_b.txt"),
                                                QStringLiteral("c")}
                                 << QStringList{QStringLiteral("a.txt"), QStringLiteral("c")}
                                 << QStringList{QStringLiteral("OLD_b.txt")};
    QTest::newRow("not extension") << QStringLiteral("*") << QStringLiteral("*,!exe")
                                   << QStringList{QStringLiteral("a.txt"), QStringLiteral("b.EXE"),
                                                  QStringLiteral("README")}
                                   << QStringList{QStringLiteral("README"), QStringLiteral("a.txt")}
                                   << QStringList{QStringLiteral("b.EXE")};
    // The folder word in the extension list admits folders, in full-width or half-width form.
    // Without it, as in the other rows, folders are not selected.
    QTest::newRow("folder word") << QStringLiteral("photo") << QStringLiteral("フォルダ")
                                 << QStringList{QStringLiteral("photo1/"), QStringLiteral("other/"),
                                                QStringLiteral("photo.jpg")}
                                 << QStringList{QStringLiteral("photo1")}
                                 << QStringList{QStringLiteral("other"), QStringLiteral("photo.jpg")};
    QTest::newRow("half-width folder word")
        << QStringLiteral("photo") << QStringLiteral("ﾌｫﾙﾀﾞ")
        << QStringList{QStringLiteral("photo1/"), QStringLiteral("photo.jpg")} << QStringList{QStringLiteral("photo1")}
        << QStringList{QStringLiteral("photo.jpg")};
    // The Not entries skip folders: the folder album.jpg moves despite both "!album" and "!jpg",
    // while the files album.txt and x.jpg stay.
    QTest::newRow("not conditions act on files only")
        << QStringLiteral("*,!album") << QStringLiteral("*,フォルダ,!jpg")
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("x.jpg"), QStringLiteral("album.jpg/"),
                       QStringLiteral("album.txt")}
        << QStringList{QStringLiteral("a.txt"), QStringLiteral("album.jpg")}
        << QStringList{QStringLiteral("album.txt"), QStringLiteral("x.jpg")};
    // With only a Not entry nothing arrives, and both names end up back in the source.
    QTest::newRow("not entry stages names holding the mark")
        << QStringLiteral("!old") << QStringLiteral("*")
        << QStringList{QStringLiteral("a!old.txt"), QStringLiteral("old.txt")} << QStringList()
        << QStringList{QStringLiteral("a!old.txt"), QStringLiteral("old.txt")};
    // A keyword holding a path separator moves nothing. The test body also checks that
    // out/keep.txt, outside the source, is untouched.
    QTest::newRow("keyword with slash reaches nowhere")
        << QStringLiteral("../out") << QStringLiteral("*") << QStringList{QStringLiteral("a.txt")} << QStringList()
        << QStringList{QStringLiteral("a.txt")};
    QTest::newRow("keyword list without entry")
        << QString() << QStringLiteral("*") << QStringList{QStringLiteral("a.txt")} << QStringList()
        << QStringList{QStringLiteral("a.txt")};
    QTest::newRow("extension list without entry")
        << QStringLiteral("*") << QString() << QStringList{QStringLiteral("a.txt")} << QStringList()
        << QStringList{QStringLiteral("a.txt")};
}

// Besides the destination and source listings, each case requires that the user folder ends empty,
// so no staging folder is left behind. It also requires that the summary count only moved entries
// that are files. The "folder word" row therefore reports 0 for moving photo1, and "not conditions
// act on files only" reports 1 for a.txt plus the folder album.jpg.
void TransferTest::conditionsSelectWhatMoves() {
    QFETCH(QString, keywords);
    QFETCH(QString, extensions);
    QFETCH(QStringList, source);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, left);
    Harness h;
    makeSource(h, source);
    h.tree.file(QStringLiteral("out/keep.txt"));
    run(h, keywords, extensions);
    QCOMPARE(h.tree.names(QStringLiteral("dst")), moved);
    QCOMPARE(h.tree.names(QStringLiteral("in")), left);
    QVERIFY(h.tree.exists(QStringLiteral("out/keep.txt")));
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    const qsizetype files = std::count_if(moved.cbegin(), moved.cend(), [&h](const QString& name) {
        return QFileInfo(h.tree.path(QStringLiteral("dst/") + name)).isFile();
    });
    QCOMPARE(h.rows(), QStringList{QString::number(files) + QStringLiteral("件のファイルを転送しました。|~/dst/|0")});
}

// A staged folder gets a detail row with the path it is about to take; the count is of files.
void TransferTest::reportsFilesAndFoldersButCountsFiles() {
    Harness h;
    // With per-item rows on, a moved folder gets a detail row like a file, but the summary still
    // counts only report.xls.
    h.reportEachItem = true;
    makeSource(h, {QStringLiteral("report.xls"), QStringLiteral("report_dir/")});
    run(h, QStringLiteral("report"), QStringLiteral("xls,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("dst/report_dir")), QStringList{QStringLiteral("inner.txt")});
    QCOMPARE(h.rows(), (QStringList{
                           QStringLiteral("　report.xlsを転送しました。|~/dst/report.xls|1"),
                           QStringLiteral("　report_dirを転送しました。|~/dst/report_dir|1"),
                           QStringLiteral("1件のファイルを転送しました。|~/dst/|0"),
                       }));
    // One process name per row, three in all.
    QCOMPARE(h.processNames(), QStringList(3, kName));
}

void TransferTest::nothingMatchingRemovesEmptyDestination_data() {
    // After a run that moves nothing, an empty destination is removed whether the run made it or
    // it already existed. One holding a file stays. logOnlyDeleted suppresses the zero-count
    // summary row.
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("destinationHolds");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("destinationStays");
    const QStringList zero{QStringLiteral("0件のファイルを転送しました。|~/dst/|0")};
    QTest::newRow("created for the run") << false << QStringList() << zero << false;
    QTest::newRow("only deletions logged") << true << QStringList() << QStringList() << false;
    QTest::newRow("existing and empty") << false << QStringList{QString()} << zero << false;
    QTest::newRow("existing with a file") << false << QStringList{QStringLiteral("keep.txt")} << zero << true;
}

void TransferTest::nothingMatchingRemovesEmptyDestination() {
    QFETCH(bool, logOnlyDeleted);
    QFETCH(QStringList, destinationHolds);
    QFETCH(QStringList, rows);
    QFETCH(bool, destinationStays);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    for (const QString& name : destinationHolds)
        name.isEmpty() ? h.tree.folder(QStringLiteral("dst")) : h.tree.file(QStringLiteral("dst/") + name);
    makeSource(h, {QStringLiteral("a.txt")});
    run(h, QStringLiteral("zzz"), QStringLiteral("*"));
    QCOMPARE(h.rows(), rows);
    QCOMPARE(h.tree.exists(QStringLiteral("dst")), destinationStays);
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

void TransferTest::endsWithoutRow_data() {
    // Each row ends the run before any row is written: a missing source, a destination whose
    // creation fails, or a destination path holding a NUL. All three must leave no destination
    // behind and the source file in place.
    QTest::addColumn<bool>("sourceMissing");
    QTest::addColumn<bool>("destinationRefused");
    QTest::addColumn<QString>("destinationTail");  // after "dst/"
    QTest::newRow("missing source") << true << false << QString();
    QTest::newRow("destination cannot be made") << false << true << QString();
    // The NUL would cut the destination to "dst/", which would be made, filled and removed.
    QTest::newRow("destination holding a NUL") << false << false << QString(QChar(u'\0')) + QStringLiteral("cut/");
}

void TransferTest::endsWithoutRow() {
    QFETCH(bool, sourceMissing);
    QFETCH(bool, destinationRefused);
    QFETCH(QString, destinationTail);
    Harness h;
    makeSource(h, {QStringLiteral("a.txt")});
    if (destinationRefused)
        h.faulty.failCreating(h.tree.path(QStringLiteral("dst")));
    // "gone/" is never created in the tree.
    const QString source = sourceMissing ? h.tree.path(QStringLiteral("gone/")) : h.in();
    S_TransferFiles(h.context(), destination(h) + destinationTail, source, QStringLiteral("*"), QStringLiteral("*"));
    QCOMPARE(h.rows(), QStringList());
    QVERIFY(!h.tree.exists(QStringLiteral("dst")));
    QVERIFY(h.tree.exists(QStringLiteral("in/a.txt")));
}

// Staging keeps items on the source's volume where it can. The user folder's volume decides, not
// the program's: an installed program keeps the user folder under the home folder, often on a
// volume of its own, where staging would copy every file across and leave the folders behind.
void TransferTest::choosesStagingFolderByVolume_data() {
    QTest::addColumn<QString>("sourceVolume");
    QTest::addColumn<QString>("destinationVolume");
    QTest::addColumn<QString>("staging");
    // Only when source and destination share a volume other than the user folder's /mnt/c does
    // staging use "temp" inside the destination. Every other combination stages in the user
    // folder's "transfer-temp".
    QTest::newRow("source and destination apart from the user folder")
        << QStringLiteral("/mnt/d") << QStringLiteral("/mnt/d") << QStringLiteral("dst/temp");
    QTest::newRow("destination on a third volume")
        << QStringLiteral("/mnt/d") << QStringLiteral("/mnt/e") << QStringLiteral("user/transfer-temp");
    QTest::newRow("all on the user folder's volume")
        << QStringLiteral("/mnt/c") << QStringLiteral("/mnt/c") << QStringLiteral("user/transfer-temp");
    QTest::newRow("source on the user folder's volume")
        << QStringLiteral("/mnt/c") << QStringLiteral("/mnt/d") << QStringLiteral("user/transfer-temp");
}

void TransferTest::choosesStagingFolderByVolume() {
    QFETCH(QString, sourceVolume);
    QFETCH(QString, destinationVolume);
    QFETCH(QString, staging);
    Harness h;
    h.faulty.setVolume(h.tree.path(QStringLiteral("user")), QStringLiteral("/mnt/c"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), sourceVolume);
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), destinationVolume);
    makeSource(h, {QStringLiteral("x.txt")});
    run(h, QStringLiteral("x"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("x.txt")});
    // The staged path in changedPaths proves the file passed through that folder. The next check
    // requires the staging folder to be gone again.
    QVERIFY(h.faulty.changedPaths.contains(h.tree.path(staging + QStringLiteral("/x.txt"))));
    QVERIFY(!h.tree.exists(staging));
}

// /dev/shm is a volume of its own on most systems: files cross to the staging folder in the user
// folder by copy, folders cannot and stay in the source.
void TransferTest::stagesOnRealSecondVolume() {
    // QTemporaryDir removes the folder at the end of the test, and the check skips machines where
    // /dev/shm shares the tree's volume.
    QTemporaryDir other(QStringLiteral("/dev/shm/kolvex-XXXXXX"));
    Harness h;
    if (!other.isValid() || h.faulty.volumeOf(other.path()) == h.faulty.volumeOf(h.tree.root()))
        QSKIP("/dev/shm is no volume of its own here; the volume choice is tested with simulated volumes");
    const QString source = other.filePath(QStringLiteral("src")) + u'/';
    QVERIFY(QDir().mkpath(source + QStringLiteral("xdir")));
    for (const char* name : {"x.txt", "xdir/inner.txt"}) {
        QFile file(source + QLatin1StringView(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Destination on the source's volume: staging inside it, and the folder moves too.
    const QString near = other.filePath(QStringLiteral("dst")) + u'/';
    S_TransferFiles(h.context(), near, source, QStringLiteral("x"), QStringLiteral("*,フォルダ"));
    QCOMPARE(QDir(near).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{QStringLiteral("x.txt"), QStringLiteral("xdir")}));
    QVERIFY(h.faulty.changedPaths.contains(near + QStringLiteral("temp/x.txt")));

    // Destination on the user folder's volume: staging in the user folder; the folder stays.
    QDir(near).rename(QStringLiteral("x.txt"), source + QStringLiteral("x.txt"));
    QDir(near).rename(QStringLiteral("xdir"), source + QStringLiteral("xdir"));
    S_TransferFiles(h.context(), destination(h), source, QStringLiteral("x"), QStringLiteral("*,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("x.txt")});
    QCOMPARE(QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("xdir")});
    // The staging folder in the user folder must be removed after the run, even though xdir never
    // entered it.
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

// A folder named temp that the user keeps in the destination is not the staging folder: nothing
// in it moves, and it keeps all it held.
void TransferTest::existingTempInDestinationKeepsItsContent() {
    Harness h;
    // Source and destination share a volume, so staging would use dst/temp. The user's own temp
    // already exists, so the run's staging takes "temp (2)", and the user's x_mine.txt stays in
    // place despite matching "x". x_old.txt is staged, then excluded by "!old" and returned to the
    // source.
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), QStringLiteral("/mnt/d"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), QStringLiteral("/mnt/d"));
    h.tree.file(QStringLiteral("dst/temp/x_mine.txt"), "mine");
    h.tree.file(QStringLiteral("dst/temp/old_mine.txt"));
    makeSource(h, {QStringLiteral("x.txt"), QStringLiteral("x_old.txt")});
    run(h, QStringLiteral("x,!old"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{QStringLiteral("temp"), QStringLiteral("x.txt")}));
    QCOMPARE(h.tree.names(QStringLiteral("dst/temp")),
             (QStringList{QStringLiteral("old_mine.txt"), QStringLiteral("x_mine.txt")}));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("x_old.txt")});
    QVERIFY(h.faulty.changedPaths.contains(h.tree.path(QStringLiteral("dst/temp (2)/x.txt"))));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを転送しました。|~/dst/|0")});
}

// Neither BL's staging folder nor a temp folder in the destination is a source.
void TransferTest::listWithoutEntryMovesNothingFromElsewhere() {
    Harness h;
    h.tree.file(QStringLiteral("user/temp/blacklisted.txt"));
    h.tree.file(QStringLiteral("dst/temp/mine.txt"));
    makeSource(h, {QStringLiteral("a.txt")});
    // The first run has an empty keyword list and the second an empty extension list. The second
    // follows the volume change, so its staging would sit in the destination. Neither moves a.txt,
    // and the destination survives because it holds the user's temp.
    run(h, QString(), QStringLiteral("*"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), QStringLiteral("/mnt/d"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), QStringLiteral("/mnt/d"));
    run(h, QStringLiteral("*"), QString());
    QVERIFY(h.tree.exists(QStringLiteral("user/temp/blacklisted.txt")));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("temp")});
    QCOMPARE(h.tree.names(QStringLiteral("dst/temp")), QStringList{QStringLiteral("mine.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(h.faulty.changedPaths,
             QStringList(2, withoutTrailingSlash(destination(h))));  // only the tries to remove it
    QCOMPARE(h.rows(), QStringList(2, QStringLiteral("0件のファイルを転送しました。|~/dst/|0")));
}

// A file that a Not condition sends back, while a new file took its name in the source, stays
// in the staging folder: not transferred, not destroyed.
void TransferTest::excludedItemThatCannotReturnStaysStaged() {
    Harness h;
    h.tree.file(QStringLiteral("in/old.txt"), "staged");
    h.tree.file(QStringLiteral("in/a.txt"));
    // Once old.txt is staged in transfer-temp, a new in/old.txt is written, so the Not condition's
    // move back finds the name taken.
    AfterMove newFileInSource(h.files, [&h](const QString& to) {
        if (to.endsWith(QStringLiteral("transfer-temp/old.txt")))
            h.tree.file(QStringLiteral("in/old.txt"), "new");
    });
    const OperationContext context{
        newFileInSource, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    S_TransferFiles(context, destination(h), h.in(), QStringLiteral("*,!old"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(h.tree.read(QStringLiteral("user/transfer-temp/old.txt")), QByteArray("staged"));
    QCOMPARE(h.tree.read(QStringLiteral("in/old.txt")), QByteArray("new"));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを転送しました。|~/dst/|0")});

    // A later run without the Not condition adopts it, but the newer file of its name reaches the
    // destination first: it goes back to the source, whose name is free again, still not destroyed.
    run(h, QStringLiteral("*"), QStringLiteral("*"));
    QCOMPARE(h.tree.read(QStringLiteral("in/old.txt")), QByteArray("staged"));
    QCOMPARE(h.tree.read(QStringLiteral("dst/old.txt")), QByteArray("new"));
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

// What cannot move into the destination because its name is taken there goes back to its source,
// is not counted and gets a row of its own; when it cannot go back either, it stays staged for a
// later run. Only what arrived is reported as transferred.
void TransferTest::nameTakenInDestinationGoesBack() {
    Harness h;
    h.tree.file(QStringLiteral("dst/a.txt"), "old");
    h.tree.file(QStringLiteral("in/a.txt"), "new");
    h.tree.file(QStringLiteral("in/b.txt"));
    run(h, QStringLiteral("*"), QStringLiteral("txt"));
    QCOMPARE(h.tree.read(QStringLiteral("dst/a.txt")), QByteArray("old"));
    QVERIFY(h.tree.exists(QStringLiteral("dst/b.txt")));
    QCOMPARE(h.tree.read(QStringLiteral("in/a.txt")), QByteArray("new"));
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    QCOMPARE(h.rows(),
             (QStringList{QStringLiteral("　a.txtは転送先に移動できないため、元の場所に戻しました。|~/in/a.txt|1"),
                          QStringLiteral("1件のファイルを転送しました。|~/dst/|0")}));

    h.sink.rows.clear();
    // With returns to the source failing too, a.txt stays in transfer-temp, gets a different
    // detail row and is not counted.
    h.faulty.failMovingInto(h.in());
    run(h, QStringLiteral("*"), QStringLiteral("txt"));
    QCOMPARE(h.tree.read(QStringLiteral("user/transfer-temp/a.txt")), QByteArray("new"));
    QCOMPARE(
        h.rows(),
        (QStringList{QStringLiteral(
                         "　a.txtは転送先に移動できないため、一時フォルダに残しました。|~/user/transfer-temp/a.txt|1"),
                     QStringLiteral("0件のファイルを転送しました。|~/dst/|0")}));
}

// A run killed while it copied a file to another volume leaves a hidden partial copy; the next run
// removes those of the exact form it makes, and nothing else.
void TransferTest::partialCopiesOfAKilledRunGo() {
    // Only the regular file ".big.bin" with the part suffix is removed, in both source and
    // destination. The same suffix on a folder or a symlink survives. So do names with a five- or
    // seven-character tail, without the leading dot, or with capital letters. The keyword "none"
    // matches nothing, so the cleanup runs even when nothing is transferred.
    Harness h;
    makeSource(h, {QStringLiteral("a.txt")});
    const QStringList others{QStringLiteral(".a.txt.kolvex-part-abc12"), QStringLiteral(".a.txt.kolvex-part-abc1234"),
                             QStringLiteral("a.txt.kolvex-part-abc123"), QStringLiteral(".a.txt.kolvex-part-ABC123")};
    for (const QString& place : {QStringLiteral("in/"), QStringLiteral("dst/")}) {
        h.tree.file(place + QStringLiteral(".big.bin.kolvex-part-x7k2q9"), "partial");
        h.tree.folder(place + QStringLiteral(".dir.kolvex-part-abc123"));
        for (const QString& name : others) h.tree.file(place + name, "other");
    }
    h.tree.symlink(QStringLiteral("dst/.link.kolvex-part-abc123"), h.tree.path(QStringLiteral("in/a.txt")));
    run(h, QStringLiteral("none"), QStringLiteral("*"));
    for (const QString& place : {QStringLiteral("in"), QStringLiteral("dst")}) {
        QVERIFY(!h.tree.exists(place + QStringLiteral("/.big.bin.kolvex-part-x7k2q9")));
        QVERIFY(h.tree.exists(place + QStringLiteral("/.dir.kolvex-part-abc123")));
        for (const QString& name : others) QCOMPARE(h.tree.read(place + u'/' + name), QByteArray("other"));
    }
    QVERIFY(QFileInfo(h.tree.path(QStringLiteral("dst/.link.kolvex-part-abc123"))).isSymLink());
    QVERIFY(h.tree.exists(QStringLiteral("in/a.txt")));
}

void TransferTest::refusedMoveLeavesItemAndOthersStillMove() {
    Harness h;
    makeSource(h, {QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3")});
    // The move of x2 is refused; x1 and x3 still move, and the count covers only those two.
    h.faulty.failMoving(h.in(QStringLiteral("x2")));
    run(h, QStringLiteral("x"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{QStringLiteral("x1"), QStringLiteral("x3")}));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("x2")});
    QCOMPARE(h.rows(), QStringList{QStringLiteral("2件のファイルを転送しました。|~/dst/|0")});
}

void TransferTest::destinationInsideSourceNeverMoves() {
    Harness h;
    makeSource(h, {QStringLiteral("a/"), QStringLiteral("b.txt")});
    h.tree.folder(QStringLiteral("in/out"));
    // The destination lies inside the source. Everything else in the source moves into it, but
    // "out" itself stays in place.
    S_TransferFiles(h.context(), h.in(QStringLiteral("out/")), h.in(), QStringLiteral("*"),
                    QStringLiteral("*,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("out")});
    QCOMPARE(h.tree.names(QStringLiteral("in/out")), (QStringList{QStringLiteral("a"), QStringLiteral("b.txt")}));
}

// A stop ends the staging; what was staged is transferred all the same, and a later run moves
// the rest.
void TransferTest::stopEndsStagingAndTransfersWhatWasStaged() {
    Harness h;
    makeSource(h, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    // The stop is raised at the first move, so a.txt is staged and still transferred, while b.txt
    // never leaves the source.
    h.files.stopAt(StopTrigger::On::Move);
    run(h, QStringLiteral("a,b"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("b.txt")});
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    // The test expects the stop flag to be clear again after the run, so the second run goes
    // through and moves b.txt.
    QVERIFY(!h.stop.load());
    run(h, QStringLiteral("a,b"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QCOMPARE(h.rows(), QStringList(2, QStringLiteral("1件のファイルを転送しました。|~/dst/|0")));
}

void TransferTest::stopDuringNotConditionsStillAppliesThemAll() {
    Harness h;
    makeSource(h, {QStringLiteral("a.txt"), QStringLiteral("old1.txt"), QStringLiteral("old2.txt")});
    // old1.txt and old2.txt are staged, then excluded by "!old". Both must return to the source
    // even though the stop comes during the first return.
    h.files.stopAt(StopTrigger::On::Move, 4);  // three moves stage, the fourth returns
    run(h, QStringLiteral("*,!old"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("old1.txt"), QStringLiteral("old2.txt")}));
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

void TransferTest::itemsStrandedByEarlierRunAreTransferred_data() {
    // The staging folder the stranded items are looked for in, depending on whether the volumes
    // place staging inside the destination.
    QTest::addColumn<bool>("inDestination");
    QTest::addColumn<QString>("staging");
    QTest::newRow("staged in the user folder") << false << QStringLiteral("user/transfer-temp");
    QTest::newRow("staged in the destination") << true << QStringLiteral("dst/temp");
}

// What an interrupted run left staged goes with the next run for the same destination: counted,
// reported, transferred, and the staging folder it stood in is gone.
void TransferTest::itemsStrandedByEarlierRunAreTransferred() {
    QFETCH(bool, inDestination);
    QFETCH(QString, staging);
    Harness h;
    if (inDestination)
        stageInDestination(h);
    makeSource(h, {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("dir/")});
    // The stranding run leaves a.txt, b.txt and dir in staging and the source empty apart from
    // what is added next.
    runStranding(h, destination(h), {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("dir")},
                 QStringLiteral("*"), QStringLiteral("*,フォルダ"));
    QVERIFY(h.tree.exists(staging + QStringLiteral("/a.txt")));
    QVERIFY(h.tree.exists(staging + QStringLiteral("/dir/inner.txt")));

    // Per-item rows are turned on only now, so the rows hold the second run alone. The summary
    // counts a, b and c, while dir gets a detail row without being counted.
    h.reportEachItem = true;
    makeSource(h, {QStringLiteral("c.txt")});
    run(h, QStringLiteral("*"), QStringLiteral("*,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                                                               QStringLiteral("c.txt"), QStringLiteral("dir")}));
    QVERIFY(h.tree.exists(QStringLiteral("dst/dir/inner.txt")));
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    QCOMPARE(h.rowsDetailsSorted(), (QStringList{
                                        QStringLiteral("　a.txtを転送しました。|~/dst/a.txt|1"),
                                        QStringLiteral("　b.txtを転送しました。|~/dst/b.txt|1"),
                                        QStringLiteral("　c.txtを転送しました。|~/dst/c.txt|1"),
                                        QStringLiteral("　dirを転送しました。|~/dst/dir|1"),
                                        QStringLiteral("3件のファイルを転送しました。|~/dst/|0"),
                                    }));
}

// The next run's Not conditions hold for what it adopts: an excluded item goes back to the
// folder it was staged from, the rest is transferred.
void TransferTest::strandedItemsPassTheNotConditions() {
    Harness h;
    makeSource(h, {QStringLiteral("a.txt"), QStringLiteral("setup.exe")});
    runStranding(h, destination(h), {QStringLiteral("a.txt"), QStringLiteral("setup.exe")}, QStringLiteral("*"),
                 QStringLiteral("*"));
    // Both files sit in staging after the stranding run, so the source is empty.
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList());
    // setup.exe, adopted from staging, is excluded by "!exe" and returned to the source it was
    // staged from; a.txt alone is counted.
    run(h, QStringLiteral("*"), QStringLiteral("*,!exe"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{QStringLiteral("a.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("setup.exe")});
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを転送しました。|~/dst/|0")});
}

// Only the staging folders Kolvex made for this destination are adopted: not one made for another
// destination, not BL's staging folder, not a temp folder of the user's own.
void TransferTest::stagingFoldersOfOthersAreLeftAlone() {
    Harness h;
    makeSource(h, {QStringLiteral("other.txt")});
    // The stranded item was staged for the destination "elsewhere" and sits in user/transfer-temp.
    // A run for dst must leave it there.
    runStranding(h, h.tree.path(QStringLiteral("elsewhere/")), {QStringLiteral("other.txt")}, QStringLiteral("*"),
                 QStringLiteral("*"));
    h.tree.file(QStringLiteral("user/temp/blacklisted.txt"));
    h.tree.file(QStringLiteral("user/transfer-temp (2)/mine.txt"));
    h.tree.file(QStringLiteral("dst/temp/mine.txt"));
    makeSource(h, {QStringLiteral("a.txt")});
    // Of all the existing folders, only a.txt from this run reaches dst. The user's dst/temp,
    // user/temp and "transfer-temp (2)" keep their files, and the summary counts 1.
    run(h, QStringLiteral("*"), QStringLiteral("*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{QStringLiteral("a.txt"), QStringLiteral("temp")}));
    QCOMPARE(h.tree.names(QStringLiteral("dst/temp")), QStringList{QStringLiteral("mine.txt")});
    QVERIFY(h.tree.exists(QStringLiteral("user/transfer-temp/other.txt")));
    QVERIFY(h.tree.exists(QStringLiteral("user/temp/blacklisted.txt")));
    QVERIFY(h.tree.exists(QStringLiteral("user/transfer-temp (2)/mine.txt")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを転送しました。|~/dst/|0")});
}

QTEST_GUILESS_MAIN(TransferTest)
#include "tst_transfer.moc"
