#include "OperationHarness.h"
#include "operations/Operations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace kolvex;
using namespace kolvex::test;

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

const QString kName = s(u"ファイル転送");

QString destination(const Harness& h) { return h.tree.path(QStringLiteral("dst")) + u'/'; }

void run(Harness& h, const QString& keywords, const QString& extensions) {
    S_TransferFiles(h.context(), destination(h), h.in(), keywords, extensions);
}

// Lays out the source: names ending in "/" are folders (with one file inside).
void makeSource(Harness& h, const QStringList& names) {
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
    bool moveFile(const QString& from, const QString& to) override {
        const bool moved = ForwardingFileSystem::moveFile(from, to);
        if (moved)
            m_hook(to);
        return moved;
    }

private:
    std::function<void(const QString&)> m_hook;
};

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
    void nameTakenInDestinationStaysStaged();
    void refusedMoveLeavesItemAndOthersStillMove();
    void destinationInsideSourceNeverMoves();
    void stopEndsStagingAndTransfersWhatWasStaged();
    void stopDuringNotConditionsStillAppliesThemAll();
};

void TransferTest::conditionsSelectWhatMoves_data() {
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("or of extensions")
        << s(u"report") << s(u"xls,doc") << QStringList{s(u"report1.xls"), s(u"Q Report.DOC"), s(u"report.pdf"), s(u"memo.xls")}
        << QStringList{s(u"Q Report.DOC"), s(u"report1.xls")} << QStringList{s(u"memo.xls"), s(u"report.pdf")};
    QTest::newRow("or of keywords") << s(u"a,b") << s(u"*") << QStringList{s(u"a.txt"), s(u"b.txt"), s(u"c.txt")}
                                    << QStringList{s(u"a.txt"), s(u"b.txt")} << QStringList{s(u"c.txt")};
    QTest::newRow("and, either order")
        << s(u"2007-見積") << s(u"*") << QStringList{s(u"2007見積.txt"), s(u"見積_2007.doc"), s(u"2007.txt"), s(u"見積.txt")}
        << QStringList{s(u"2007見積.txt"), s(u"見積_2007.doc")} << QStringList{s(u"2007.txt"), s(u"見積.txt")};
    QTest::newRow("and of three words, files need two") << s(u"a-b-c") << s(u"*") << QStringList{s(u"b_a.txt"), s(u"a.txt")}
                                                        << QStringList{s(u"b_a.txt")} << QStringList{s(u"a.txt")};
    QTest::newRow("and of three words, folders need all in order")
        << s(u"a-b-c") << s(u"フォルダ") << QStringList{s(u"a1b2c3/"), s(u"a_b/"), s(u"c_b_a/"), s(u"ab.txt")}
        << QStringList{s(u"a1b2c3")} << QStringList{s(u"a_b"), s(u"ab.txt"), s(u"c_b_a")};
    QTest::newRow("not keyword") << s(u"*,!old") << s(u"*") << QStringList{s(u"a.txt"), s(u"OLD_b.txt"), s(u"c")}
                                 << QStringList{s(u"a.txt"), s(u"c")} << QStringList{s(u"OLD_b.txt")};
    QTest::newRow("not extension") << s(u"*") << s(u"*,!exe") << QStringList{s(u"a.txt"), s(u"b.EXE"), s(u"README")}
                                   << QStringList{s(u"README"), s(u"a.txt")} << QStringList{s(u"b.EXE")};
    QTest::newRow("folder word") << s(u"photo") << s(u"フォルダ") << QStringList{s(u"photo1/"), s(u"other/"), s(u"photo.jpg")}
                                 << QStringList{s(u"photo1")} << QStringList{s(u"other"), s(u"photo.jpg")};
    QTest::newRow("half-width folder word") << s(u"photo") << s(u"ﾌｫﾙﾀﾞ") << QStringList{s(u"photo1/"), s(u"photo.jpg")}
                                            << QStringList{s(u"photo1")} << QStringList{s(u"photo.jpg")};
    QTest::newRow("not conditions act on files only")
        << s(u"*,!album") << s(u"*,フォルダ,!jpg") << QStringList{s(u"a.txt"), s(u"x.jpg"), s(u"album.jpg/"), s(u"album.txt")}
        << QStringList{s(u"a.txt"), s(u"album.jpg")} << QStringList{s(u"album.txt"), s(u"x.jpg")};
    QTest::newRow("not entry stages names holding the mark")
        << s(u"!old") << s(u"*") << QStringList{s(u"a!old.txt"), s(u"old.txt")} << QStringList() << QStringList{s(u"a!old.txt"), s(u"old.txt")};
    QTest::newRow("keyword with slash reaches nowhere")
        << s(u"../out") << s(u"*") << QStringList{s(u"a.txt")} << QStringList() << QStringList{s(u"a.txt")};
    QTest::newRow("keyword list without entry") << QString() << s(u"*") << QStringList{s(u"a.txt")} << QStringList()
                                                << QStringList{s(u"a.txt")};
    QTest::newRow("extension list without entry") << s(u"*") << QString() << QStringList{s(u"a.txt")} << QStringList()
                                                  << QStringList{s(u"a.txt")};
}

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
    QCOMPARE(h.rows(), QStringList{QString::number(files) + s(u"件のファイルを転送しました。|~/dst/|0")});
}

// A staged folder gets a detail row with the path it is about to take; the count is of files.
void TransferTest::reportsFilesAndFoldersButCountsFiles() {
    Harness h;
    h.reportEachItem = true;
    makeSource(h, {s(u"report.xls"), s(u"report_dir/")});
    run(h, s(u"report"), s(u"xls,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("dst/report_dir")), QStringList{s(u"inner.txt")});
    QCOMPARE(h.rows(), (QStringList{
                           s(u"　report.xlsを転送しました。|~/dst/report.xls|1"),
                           s(u"　report_dirを転送しました。|~/dst/report_dir|1"),
                           s(u"1件のファイルを転送しました。|~/dst/|0"),
                       }));
    QCOMPARE(h.processNames(), QStringList(3, kName));
}

void TransferTest::nothingMatchingRemovesEmptyDestination_data() {
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("destinationHolds");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("destinationStays");
    const QStringList zero{s(u"0件のファイルを転送しました。|~/dst/|0")};
    QTest::newRow("created for the run") << false << QStringList() << zero << false;
    QTest::newRow("only deletions logged") << true << QStringList() << QStringList() << false;
    QTest::newRow("existing and empty") << false << QStringList{QString()} << zero << false;
    QTest::newRow("existing with a file") << false << QStringList{s(u"keep.txt")} << zero << true;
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
    makeSource(h, {s(u"a.txt")});
    run(h, s(u"zzz"), s(u"*"));
    QCOMPARE(h.rows(), rows);
    QCOMPARE(h.tree.exists(QStringLiteral("dst")), destinationStays);
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

void TransferTest::endsWithoutRow_data() {
    QTest::addColumn<bool>("sourceMissing");
    QTest::addColumn<bool>("destinationRefused");
    QTest::newRow("missing source") << true << false;
    QTest::newRow("destination cannot be made") << false << true;
}

void TransferTest::endsWithoutRow() {
    QFETCH(bool, sourceMissing);
    QFETCH(bool, destinationRefused);
    Harness h;
    makeSource(h, {s(u"a.txt")});
    if (destinationRefused)
        h.faulty.failCreating(h.tree.path(QStringLiteral("dst")));
    const QString source = sourceMissing ? h.tree.path(QStringLiteral("gone/")) : h.in();
    S_TransferFiles(h.context(), destination(h), source, s(u"*"), s(u"*"));
    QCOMPARE(h.rows(), QStringList());
    QVERIFY(!h.tree.exists(QStringLiteral("dst")));
    QVERIFY(h.tree.exists(QStringLiteral("in/a.txt")));
}

void TransferTest::choosesStagingFolderByVolume_data() {
    QTest::addColumn<QString>("sourceVolume");
    QTest::addColumn<QString>("destinationVolume");
    QTest::addColumn<QString>("staging");
    QTest::newRow("source and destination apart from the program") << s(u"/mnt/d") << s(u"/mnt/d") << s(u"dst/temp");
    QTest::newRow("destination on a third volume") << s(u"/mnt/d") << s(u"/mnt/e") << s(u"user/transfer-temp");
    QTest::newRow("all on the program's volume") << s(u"/mnt/c") << s(u"/mnt/c") << s(u"user/transfer-temp");
    QTest::newRow("source on the program's volume") << s(u"/mnt/c") << s(u"/mnt/d") << s(u"user/transfer-temp");
}

void TransferTest::choosesStagingFolderByVolume() {
    QFETCH(QString, sourceVolume);
    QFETCH(QString, destinationVolume);
    QFETCH(QString, staging);
    Harness h;
    h.programFolder = h.tree.path(QStringLiteral("program"));
    h.faulty.setVolume(h.programFolder, s(u"/mnt/c"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), sourceVolume);
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), destinationVolume);
    makeSource(h, {s(u"x.txt")});
    run(h, s(u"x"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"x.txt")});
    QVERIFY(h.faulty.changedPaths.contains(h.tree.path(staging + QStringLiteral("/x.txt"))));
    QVERIFY(!h.tree.exists(staging));
}

// /dev/shm is a volume of its own on most systems: files cross to the staging folder in the user
// folder by copy, folders cannot and stay in the source.
void TransferTest::stagesOnRealSecondVolume() {
    QTemporaryDir other(QStringLiteral("/dev/shm/kolvex-XXXXXX"));
    Harness h;
    if (!other.isValid() || h.faulty.volumeOf(other.path()) == h.faulty.volumeOf(h.tree.root()))
        QSKIP("/dev/shm is no volume of its own here; the volume choice is tested with simulated volumes");
    h.programFolder = h.tree.path(QStringLiteral("program"));
    const QString source = other.filePath(QStringLiteral("src")) + u'/';
    QVERIFY(QDir().mkpath(source + QStringLiteral("xdir")));
    for (const char* name : {"x.txt", "xdir/inner.txt"}) {
        QFile file(source + QLatin1StringView(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Destination on the source's volume: staging inside it, and the folder moves too.
    const QString near = other.filePath(QStringLiteral("dst")) + u'/';
    S_TransferFiles(h.context(), near, source, s(u"x"), s(u"*,フォルダ"));
    QCOMPARE(QDir(near).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), (QStringList{s(u"x.txt"), s(u"xdir")}));
    QVERIFY(h.faulty.changedPaths.contains(near + s(u"temp/x.txt")));

    // Destination on the program's volume: staging in the user folder; the folder stays.
    QDir(near).rename(QStringLiteral("x.txt"), source + QStringLiteral("x.txt"));
    QDir(near).rename(QStringLiteral("xdir"), source + QStringLiteral("xdir"));
    S_TransferFiles(h.context(), destination(h), source, s(u"x"), s(u"*,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"x.txt")});
    QCOMPARE(QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{s(u"xdir")});
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

// A folder named temp that the user keeps in the destination is not the staging folder: nothing
// in it moves, and it keeps all it held.
void TransferTest::existingTempInDestinationKeepsItsContent() {
    Harness h;
    h.programFolder = h.tree.path(QStringLiteral("program"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), s(u"/mnt/d"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), s(u"/mnt/d"));
    h.tree.file(QStringLiteral("dst/temp/x_mine.txt"), "mine");
    h.tree.file(QStringLiteral("dst/temp/old_mine.txt"));
    makeSource(h, {s(u"x.txt"), s(u"x_old.txt")});
    run(h, s(u"x,!old"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{s(u"temp"), s(u"x.txt")}));
    QCOMPARE(h.tree.names(QStringLiteral("dst/temp")), (QStringList{s(u"old_mine.txt"), s(u"x_mine.txt")}));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{s(u"x_old.txt")});
    QVERIFY(h.faulty.changedPaths.contains(h.tree.path(QStringLiteral("dst/temp (2)/x.txt"))));
    QCOMPARE(h.rows(), QStringList{s(u"1件のファイルを転送しました。|~/dst/|0")});
}

// Neither BL's staging folder nor a temp folder in the destination is a source.
void TransferTest::listWithoutEntryMovesNothingFromElsewhere() {
    Harness h;
    h.programFolder = h.tree.path(QStringLiteral("program"));
    h.tree.file(QStringLiteral("user/temp/blacklisted.txt"));
    h.tree.file(QStringLiteral("dst/temp/mine.txt"));
    makeSource(h, {s(u"a.txt")});
    run(h, QString(), s(u"*"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("in")), s(u"/mnt/d"));
    h.faulty.setVolume(h.tree.path(QStringLiteral("dst")), s(u"/mnt/d"));
    run(h, s(u"*"), QString());
    QVERIFY(h.tree.exists(QStringLiteral("user/temp/blacklisted.txt")));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"temp")});
    QCOMPARE(h.tree.names(QStringLiteral("dst/temp")), QStringList{s(u"mine.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{s(u"a.txt")});
    QCOMPARE(h.faulty.changedPaths, QStringList(2, destination(h)));  // only the tries to remove it
    QCOMPARE(h.rows(), QStringList(2, s(u"0件のファイルを転送しました。|~/dst/|0")));
}

// A file that a Not condition sends back, while a new file took its name in the source, stays
// in the staging folder: not transferred, not destroyed, and no later run transfers it.
void TransferTest::excludedItemThatCannotReturnStaysStaged() {
    Harness h;
    h.programFolder = h.tree.path(QStringLiteral("program"));
    h.tree.file(QStringLiteral("in/old.txt"), "staged");
    h.tree.file(QStringLiteral("in/a.txt"));
    AfterMove newFileInSource(h.files, [&h](const QString& to) {
        if (to.endsWith(QStringLiteral("transfer-temp/old.txt")))
            h.tree.file(QStringLiteral("in/old.txt"), "new");
    });
    const OperationContext context{newFileInSource, h.sink, h.stop, false, false,
                                   h.tree.path(QStringLiteral("user")), h.programFolder, h.now};
    S_TransferFiles(context, destination(h), h.in(), s(u"*,!old"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"a.txt")});
    QCOMPARE(h.tree.read(QStringLiteral("user/transfer-temp/old.txt")), QByteArray("staged"));
    QCOMPARE(h.tree.read(QStringLiteral("in/old.txt")), QByteArray("new"));
    QCOMPARE(h.rows(), QStringList{s(u"1件のファイルを転送しました。|~/dst/|0")});

    // A later run, even one without the Not condition, stages afresh and leaves it alone.
    run(h, s(u"*"), s(u"*"));
    QCOMPARE(h.tree.read(QStringLiteral("user/transfer-temp/old.txt")), QByteArray("staged"));
    QCOMPARE(h.tree.read(QStringLiteral("dst/old.txt")), QByteArray("new"));
    QCOMPARE(h.tree.names(QStringLiteral("user")), QStringList{s(u"transfer-temp")});
}

// What cannot move into the destination because its name is taken there stays staged; it counts,
// as it stood staged after the Not conditions.
void TransferTest::nameTakenInDestinationStaysStaged() {
    Harness h;
    h.programFolder = h.tree.path(QStringLiteral("program"));
    h.tree.file(QStringLiteral("dst/a.txt"), "old");
    h.tree.file(QStringLiteral("in/a.txt"), "new");
    h.tree.file(QStringLiteral("in/b.txt"));
    run(h, s(u"*"), s(u"txt"));
    QCOMPARE(h.tree.read(QStringLiteral("dst/a.txt")), QByteArray("old"));
    QVERIFY(h.tree.exists(QStringLiteral("dst/b.txt")));
    QCOMPARE(h.tree.read(QStringLiteral("user/transfer-temp/a.txt")), QByteArray("new"));
    QCOMPARE(h.rows(), QStringList{s(u"2件のファイルを転送しました。|~/dst/|0")});
}

void TransferTest::refusedMoveLeavesItemAndOthersStillMove() {
    Harness h;
    makeSource(h, {s(u"x1"), s(u"x2"), s(u"x3")});
    h.faulty.failMoving(h.in(s(u"x2")));
    run(h, s(u"x"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{s(u"x1"), s(u"x3")}));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{s(u"x2")});
    QCOMPARE(h.rows(), QStringList{s(u"2件のファイルを転送しました。|~/dst/|0")});
}

void TransferTest::destinationInsideSourceNeverMoves() {
    Harness h;
    makeSource(h, {s(u"a/"), s(u"b.txt")});
    h.tree.folder(QStringLiteral("in/out"));
    S_TransferFiles(h.context(), h.in(s(u"out/")), h.in(), s(u"*"), s(u"*,フォルダ"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{s(u"out")});
    QCOMPARE(h.tree.names(QStringLiteral("in/out")), (QStringList{s(u"a"), s(u"b.txt")}));
}

// A stop ends the staging; what was staged is transferred all the same, and a later run moves
// the rest.
void TransferTest::stopEndsStagingAndTransfersWhatWasStaged() {
    Harness h;
    makeSource(h, {s(u"a.txt"), s(u"b.txt")});
    h.files.stopAt(StopTrigger::On::Move);
    run(h, s(u"a,b"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"a.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{s(u"b.txt")});
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
    QVERIFY(!h.stop.load());
    run(h, s(u"a,b"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), (QStringList{s(u"a.txt"), s(u"b.txt")}));
    QCOMPARE(h.rows(), QStringList(2, s(u"1件のファイルを転送しました。|~/dst/|0")));
}

void TransferTest::stopDuringNotConditionsStillAppliesThemAll() {
    Harness h;
    makeSource(h, {s(u"a.txt"), s(u"old1.txt"), s(u"old2.txt")});
    h.files.stopAt(StopTrigger::On::Move, 4);  // three moves stage, the fourth returns
    run(h, s(u"*,!old"), s(u"*"));
    QCOMPARE(h.tree.names(QStringLiteral("dst")), QStringList{s(u"a.txt")});
    QCOMPARE(h.tree.names(QStringLiteral("in")), (QStringList{s(u"old1.txt"), s(u"old2.txt")}));
    QVERIFY(h.tree.names(QStringLiteral("user")).isEmpty());
}

QTEST_GUILESS_MAIN(TransferTest)
#include "tst_transfer.moc"
