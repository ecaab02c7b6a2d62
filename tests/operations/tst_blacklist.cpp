/*
 * Checks S_DeleteBlacklistFiles. It reads keywords from Del.txt in the user folder and moves the
 * items of the given folder whose names match into a staging folder, user/temp. It then deletes
 * them for good, or with recycle flag "1" sends them to the trash. A summary row counts only the
 * files that went and names the folder, and when each item is reported a detail row gives each
 * file's staged path. Leftovers from earlier runs go with the new items, items the trash refuses
 * stay staged, and a stop ends the keywords but still deletes what was staged. The harness's
 * faulty file system refuses chosen creations, moves and trashings, and its stop trigger sets the
 * stop flag at a chosen call.
 */
#include "OperationHarness.h"
#include "operations/Operations.h"
#include "operations/Staging.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// The process name every row of these runs carries.
const QString kName = QStringLiteral("ブラックリストファイル削除");

// The blacklist as its editor writes it: one keyword a line, CR LF, UTF-8.
void writeList(Harness& h, const QStringList& keywords) {
    // Keywords are joined with CR LF and the list ends with one, so the last keyword is a full
    // line too.
    h.tree.file(QStringLiteral("user/Del.txt"),
                (keywords.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

void run(Harness& h, const QString& recycleFlag = QStringLiteral("0")) {
    // The default flag "0" deletes for good.
    S_DeleteBlacklistFiles(h.context(), h.in(), recycleFlag);
}

// A second run on the same folders without the refusals of the first.
void runWithoutFaults(Harness& h, const QString& recycleFlag) {
    // The local file system replaces the harness's faulty one and its stop trigger, so nothing is
    // refused, while the tree, sink, stop flag and user folder stay the same as in the first run.
    LocalFileSystem local;
    const OperationContext context{
        local, h.sink, h.stop, h.logOnlyDeleted, h.reportEachItem, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteBlacklistFiles(context, h.in(), recycleFlag);
}

}  // namespace

class BlacklistTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void deletesMatchingFilesAndFolders_data();
    void deletesMatchingFilesAndFolders();
    void keywordsMatchNamesOfTheFolderOnly_data();
    void keywordsMatchNamesOfTheFolderOnly();
    void endsWithoutRow_data();
    void endsWithoutRow();
    void runsThatDeleteNothing_data();
    void runsThatDeleteNothing();
    void recycleSendsStagedItemsToTrash();
    void itemsTheTrashRefusesStayForNextRun();
    void leftoversOfEarlierRunAreDeletedWithNewOnes();
    void nameTakenInStagingFolderStaysInFolder();
    void transferStagingFolderIsNotTaken();
    void refusedMoveLeavesItemAndOthersStillMove();
    void stopEndsKeywordsButDeletesWhatWasStaged();
    void stopRequestBeforeRunIsDiscarded();

private:
    // Holds the trash for the whole test case.
    QTemporaryDir m_dataHome;
};

void BlacklistTest::initTestCase() {
    QVERIFY(m_dataHome.isValid());
    // The freedesktop trash lives under XDG_DATA_HOME, so pointing that variable here sends these
    // tests' trashed items into the temporary folder, where they can be checked.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
}

void BlacklistTest::deletesMatchingFilesAndFolders_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("trailingSlash");
    const QByteArray copyUtf8 = QStringLiteral("コピー").toUtf8();
    // Every row gives the same two keywords in a different form, and the expectations are shared,
    // so each form must match the same items.
    QTest::newRow("UTF-8, CR LF") << QByteArray("tmp\r\n" + copyUtf8 + "\r\n") << true;
    // Empty lines give no keyword, and the folder is passed without its trailing slash.
    QTest::newRow("UTF-8, LF, empty lines, folder without trailing slash")
        << QByteArray("\ntmp\n\n" + copyUtf8 + "\n") << false;
    // The UTF-8 BOM must not become part of the first keyword, and the last keyword has no line
    // end.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFtmp\r\n" + copyUtf8) << true;
    QTest::newRow("CP932") << QByteArray("tmp\r\n\x83\x52\x83\x73\x81\x5b\r\n") << true;
}

// Keywords tmp and コピー: a.TMP, the copy and the folder tmpdata with its three files go;
// only the two files count.
void BlacklistTest::deletesMatchingFilesAndFolders() {
    QFETCH(QByteArray, list);
    QFETCH(bool, trailingSlash);
    Harness h;
    h.reportEachItem = true;
    h.tree.file(QStringLiteral("user/Del.txt"), list);
    h.tree.file(QStringLiteral("in/a.TMP"));
    h.tree.file(QStringLiteral("in/memo.doc"));
    h.tree.file(QStringLiteral("in/写真 - コピー.jpg"));
    // tmpdata matches tmp and goes whole with its three files, which are not counted.
    for (const char* name : {"1", "2", "3"}) h.tree.file(QStringLiteral("in/tmpdata/") + QLatin1StringView(name));
    // Either form of the folder path gives the summary path ~/in/.
    const QString folder = trailingSlash ? h.in() : h.tree.path(QStringLiteral("in"));
    S_DeleteBlacklistFiles(h.context(), folder, QStringLiteral("0"));

    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("memo.doc")});
    // Del.txt is left, and the staging folder user/temp is gone after the run.
    QCOMPARE(h.tree.names(QStringLiteral("user")), QStringList{QStringLiteral("Del.txt")});
    // Detail rows name the staged path under user/temp, not the item's place in in; the summary
    // counts only the two files.
    QCOMPARE(h.rowsDetailsSorted(),
             (QStringList{
                 QStringLiteral("　a.TMPを削除しました。|~/user/temp/a.TMP|1"),
                 QStringLiteral("　写真 - コピー.jpgを削除しました。|~/user/temp/写真 - コピー.jpg|1"),
                 QStringLiteral("2件のファイルを削除しました。|~/in/|0"),
             }));
    // Three rows, each under the blacklist process name.
    QCOMPARE(h.processNames(), QStringList(3, kName));
}

void BlacklistTest::keywordsMatchNamesOfTheFolderOnly_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("left");
    const QStringList all{QStringLiteral("a_c.txt"), QStringLiteral("abc.txt"), QStringLiteral("ac.txt"),
                          QStringLiteral("sub")};
    // a?c matches abc.txt and a_c.txt but not ac.txt, because the ? needs exactly one character; a
    // keyword need not cover the whole name.
    QTest::newRow("? is one character") << QStringLiteral("a?c")
                                        << QStringList{QStringLiteral("ac.txt"), QStringLiteral("sub")};
    QTest::newRow("* takes everything in the folder") << QStringLiteral("*") << QStringList();
    // Keywords with a slash, or naming the parent, match nothing, so items outside the folder stay
    // out of reach.
    QTest::newRow("slash reaches nowhere") << QStringLiteral("../out") << all;
    QTest::newRow("parent reaches nowhere") << QStringLiteral("..") << all;
    // SUB matches the folder sub despite the case, and the three files stay.
    QTest::newRow("letter case ignored") << QStringLiteral("SUB") << all.mid(0, 3);
}

void BlacklistTest::keywordsMatchNamesOfTheFolderOnly() {
    QFETCH(QString, keyword);
    QFETCH(QStringList, left);
    Harness h;
    writeList(h, {keyword});
    for (const char* name : {"abc.txt", "a_c.txt", "ac.txt", "sub/inner.txt"})
        h.tree.file(QStringLiteral("in/") + QLatin1StringView(name));
    h.tree.file(QStringLiteral("out/keep.txt"));
    h.tree.file(QStringLiteral("user/keep.txt"));
    run(h);
    QCOMPARE(h.tree.names(QStringLiteral("in")), left);
    // Files beside the folder and in the user folder are untouched, and no staging folder is left
    // behind.
    QVERIFY(h.tree.exists(QStringLiteral("out/keep.txt")));
    QVERIFY(h.tree.exists(QStringLiteral("user/keep.txt")));
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
}

void BlacklistTest::endsWithoutRow_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("stagingRefused");
    // Each row ends the run before any keyword is acted on: a missing folder, a list with no
    // keyword, or a staging folder that cannot be created.
    QTest::newRow("missing folder") << QStringLiteral("gone") << QByteArray("a\r\n") << false;
    QTest::newRow("list without any line") << QStringLiteral("in") << QByteArray() << false;
    QTest::newRow("list of empty lines") << QStringLiteral("in") << QByteArray("\r\n\r\n") << false;
    QTest::newRow("staging folder cannot be made") << QStringLiteral("in") << QByteArray("a\r\n") << true;
}

void BlacklistTest::endsWithoutRow() {
    QFETCH(QString, folder);
    QFETCH(QByteArray, list);
    QFETCH(bool, stagingRefused);
    Harness h;
    h.tree.file(QStringLiteral("user/Del.txt"), list);
    h.tree.file(QStringLiteral("in/a.txt"));
    if (stagingRefused)
        h.faulty.failCreating(h.tree.path(QStringLiteral("user/temp")));
    S_DeleteBlacklistFiles(h.context(), h.tree.path(folder), QStringLiteral("0"));
    // No row at all, not even a summary, and a.txt stays in place.
    QCOMPARE(h.rows(), QStringList());
    QVERIFY(h.tree.exists(QStringLiteral("in/a.txt")));
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
}

void BlacklistTest::runsThatDeleteNothing_data() {
    QTest::addColumn<bool>("listExists");
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("rows");
    // A missing list is reported with its own row unless only deletions are logged.
    QTest::newRow("list missing") << false << false
                                  << QStringList{QStringLiteral("ブラックリストファイルがありません。|~/in/|0")};
    QTest::newRow("list missing, only deletions logged") << false << true << QStringList();
    // When nothing matches, a zero-count summary is reported unless only deletions are logged.
    QTest::newRow("nothing matches") << true << false
                                     << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    QTest::newRow("nothing matches, only deletions logged") << true << true << QStringList();
}

void BlacklistTest::runsThatDeleteNothing() {
    QFETCH(bool, listExists);
    QFETCH(bool, logOnlyDeleted);
    QFETCH(QStringList, rows);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    if (listExists)
        writeList(h, {QStringLiteral("zzz")});
    h.tree.file(QStringLiteral("in/a.txt"));
    S_DeleteBlacklistFiles(h.context(), h.tree.path(QStringLiteral("in")), QStringLiteral("0"));
    QCOMPARE(h.rows(), rows);
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.txt")});
    // No staging folder is left when nothing matched.
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
}

// In the trash, each item names the place in the registered folder it came from, so that restoring
// it from any file manager puts it back there rather than into the staging folder.
void BlacklistTest::recycleSendsStagedItemsToTrash() {
    Harness h;
    writeList(h, {QStringLiteral("junk")});
    h.tree.file(QStringLiteral("in/junk1.txt"), "1");
    h.tree.file(QStringLiteral("in/junkdir/inner.txt"));
    h.tree.file(QStringLiteral("in/keep.txt"));
    run(h, QStringLiteral("1"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("keep.txt")});
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
    const QDir trash(m_dataHome.filePath(QStringLiteral("Trash")));
    QVERIFY(trash.exists(QStringLiteral("files/junk1.txt")));
    QVERIFY(trash.exists(QStringLiteral("files/junkdir/inner.txt")));
    for (const QString& name : {QStringLiteral("junk1.txt"), QStringLiteral("junkdir")}) {
        QFile info(trash.filePath(QStringLiteral("info/%1.trashinfo").arg(name)));
        QVERIFY(info.open(QIODevice::ReadOnly));
        // The second line of a .trashinfo file holds the original path after its five-character
        // key, percent-encoded; decoded, it must be the item's place in in, not in user/temp.
        const QByteArray path = QByteArray::fromPercentEncoding(info.readAll().split('\n').value(1).mid(5));
        QCOMPARE(path, h.tree.path(QStringLiteral("in/") + name).toUtf8());
    }
    // Only junk1.txt counts; the folder junkdir is trashed but not counted.
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

// What the trash does not take is never deleted for good: it stays staged, the staging folder
// stays with its marker, and the next run takes it. Only what went is counted.
void BlacklistTest::itemsTheTrashRefusesStayForNextRun() {
    Harness h;
    writeList(h, {QStringLiteral("junk")});
    h.tree.file(QStringLiteral("in/junk1.txt"), "1");
    h.tree.file(QStringLiteral("in/junk2.txt"), "2");
    h.tree.file(QStringLiteral("in/junkdir/inner.txt"), "3");
    // Trashing is refused at the staged paths, because items reach the trash from user/temp.
    h.faulty.failTrashing(h.tree.path(QStringLiteral("user/temp/junk2.txt")));
    h.faulty.failTrashing(h.tree.path(QStringLiteral("user/temp/junkdir")));
    run(h, QStringLiteral("1"));
    // The refused items stay staged beside the .kolvex-staging marker, and junkdir keeps its
    // contents.
    QCOMPARE(h.tree.names(QStringLiteral("user/temp")),
             (QStringList{QStringLiteral(".kolvex-staging"), QStringLiteral("junk2.txt"), QStringLiteral("junkdir")}));
    QCOMPARE(h.tree.read(QStringLiteral("user/temp/junkdir/inner.txt")), QByteArray("3"));
    // Only junk1.txt, which reached the trash, is counted.
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());

    h.sink.rows.clear();
    // The second run finds nothing in in that matches. It takes the leftovers the first run
    // staged, removes the staging folder, and counts junk2.txt but not junkdir.
    runWithoutFaults(h, QStringLiteral("1"));
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
    QVERIFY(QDir(m_dataHome.filePath(QStringLiteral("Trash/files"))).exists(QStringLiteral("junk2.txt")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

void BlacklistTest::leftoversOfEarlierRunAreDeletedWithNewOnes() {
    Harness h;
    h.reportEachItem = true;
    writeList(h, {QStringLiteral("new")});
    // Leftovers placed straight into user/temp, without any marker file, are still taken.
    h.tree.file(QStringLiteral("user/temp/left.txt"));
    h.tree.file(QStringLiteral("user/temp/leftdir/x"));
    h.tree.file(QStringLiteral("in/new.txt"));
    run(h);
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());
    // left.txt is reported and counted along with new.txt; leftdir goes but is not counted.
    QCOMPARE(h.rowsDetailsSorted(), (QStringList{
                                        QStringLiteral("　left.txtを削除しました。|~/user/temp/left.txt|1"),
                                        QStringLiteral("　new.txtを削除しました。|~/user/temp/new.txt|1"),
                                        QStringLiteral("2件のファイルを削除しました。|~/in/|0"),
                                    }));
}

void BlacklistTest::nameTakenInStagingFolderStaysInFolder() {
    Harness h;
    writeList(h, {QStringLiteral("a")});
    // A staged leftover already holds the name a.txt, so the new a.txt cannot be moved in and
    // stays with its content. The leftover is deleted and is the one file counted.
    h.tree.file(QStringLiteral("user/temp/a.txt"), "staged before");
    h.tree.file(QStringLiteral("in/a.txt"), "new");
    run(h);
    QCOMPARE(h.tree.read(QStringLiteral("in/a.txt")), QByteArray("new"));
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

// A temp folder in the user folder that a transfer staged into (its destination being the user
// folder) holds items on their way, not items to delete: BL stages beside it.
void BlacklistTest::transferStagingFolderIsNotTaken() {
    Harness h;
    writeList(h, {QStringLiteral("a")});
    // A staging folder made for a transfer (OperationCode::TR) into the user folder takes the path
    // user/temp.
    const std::optional<OpenStaging> transfers = makeStagingFolder(
        h.context(), h.tree.path(QStringLiteral("user")), QStringLiteral("temp"),
        {OperationCode::TR, h.tree.path(QStringLiteral("src/")), h.tree.path(QStringLiteral("user/"))});
    QVERIFY(transfers);
    QCOMPARE(transfers->path(), h.tree.path(QStringLiteral("user/temp")));
    h.tree.file(QStringLiteral("user/temp/a_on_its_way.txt"));
    h.tree.file(QStringLiteral("in/a.txt"));
    run(h);
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());
    // The user folder holds only Del.txt and the transfer's temp, so the blacklist run staged
    // somewhere else and removed its own staging folder afterwards.
    QCOMPARE(h.tree.names(QStringLiteral("user")), (QStringList{QStringLiteral("Del.txt"), QStringLiteral("temp")}));
    QVERIFY(h.tree.exists(QStringLiteral("user/temp/a_on_its_way.txt")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

void BlacklistTest::refusedMoveLeavesItemAndOthersStillMove() {
    Harness h;
    writeList(h, {QStringLiteral("x")});
    for (const char* name : {"x1", "x2", "x3"}) h.tree.file(QStringLiteral("in/") + QLatin1StringView(name));
    // The move of x2 into staging is refused; x1 and x3 still go and are counted.
    h.faulty.failMoving(h.in(QStringLiteral("x2")));
    run(h);
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("x2")});
    QCOMPARE(h.rows(), QStringList{QStringLiteral("2件のファイルを削除しました。|~/in/|0")});
}

// A stop ends the keywords; what was staged is still deleted and reported, and the next run
// takes the rest.
void BlacklistTest::stopEndsKeywordsButDeletesWhatWasStaged() {
    Harness h;
    writeList(h, {QStringLiteral("a"), QStringLiteral("b")});
    h.tree.file(QStringLiteral("in/a.txt"));
    h.tree.file(QStringLiteral("in/b.txt"));
    // The trigger counts before it passes the move on, so the move of a.txt still happens and the
    // flag is set with it; keyword b is then never taken.
    h.files.stopAt(StopTrigger::On::Move);
    run(h);
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("b.txt")});
    QVERIFY(!h.tree.exists(QStringLiteral("user/temp")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
    // The flag set during the run is clear again when the run returns.
    QVERIFY(!h.stop.load());

    h.sink.rows.clear();
    // The second run takes b.txt.
    run(h);
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

void BlacklistTest::stopRequestBeforeRunIsDiscarded() {
    Harness h;
    writeList(h, {QStringLiteral("a"), QStringLiteral("b")});
    h.tree.file(QStringLiteral("in/a.txt"));
    h.tree.file(QStringLiteral("in/b.txt"));
    // A stop set before the run is discarded, and the run takes both keywords.
    h.stop = true;
    run(h);
    QVERIFY(h.tree.names(QStringLiteral("in")).isEmpty());
    QCOMPARE(h.rows(), QStringList{QStringLiteral("2件のファイルを削除しました。|~/in/|0")});
}

QTEST_GUILESS_MAIN(BlacklistTest)
#include "tst_blacklist.moc"
