/*
 * Tests two Harness-driven operations that judge files against folders in one folder, "in":
 * S_DeleteSameNameFiles and S_DeleteEmptyFolders. Each test lays a tree out under "in" and runs
 * the operation on it with "0". It then compares the names left in "in" and the log rows written,
 * each row being message, path and a trailing number joined by "|". The table-driven rows share
 * runFromTable. The remaining tests stop the run through StopTrigger at a set point, or plant
 * links and failing listings or deletions through h.faulty.
 */
#include "OperationHarness.h"
#include "TreeLayout.h"
#include "operations/Operations.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

// Same-name deletion (FF) and empty-folder deletion (EM): both judge files against folders.
class SameNameEmptyFoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameName_data();
    void sameName();
    void sameNameStopBeforeDeletingDeletesNothing();
    void emptyFolders_data();
    void emptyFolders();
    void emptyFoldersStopAfterFirstDeletion();
    void emptyFoldersNeverJudgeThroughLinks();
};

namespace {

using EntryProcedure = void (*)(const OperationContext&, const QString&, const QString&);

// One row of a layout table: the folder laid out, the operation run with every item reported,
// then what remains and the rows it gave.
void runFromTable(EntryProcedure run, const QString& processName) {
    // The column names must match the addColumn calls in both _data functions, since QFETCH looks
    // each column up by name.
    QFETCH(QStringList, layout);
    QFETCH(bool, logOnlyDeleted);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, rows);
    Harness h;
    // Asks for a row per deleted item, so the expected rows hold one "…|1" row per file or folder
    // plus the closing "…|0" row.
    h.reportEachItem = true;
    h.logOnlyDeleted = logOnlyDeleted;
    layOut(h.tree, QStringLiteral("in"), layout);
    run(h.context(), h.in(), QStringLiteral("0"));
    // The expected lists are written in code-point order, uppercase before lowercase (for example
    // "Photos.rar" before "photos"), and folders appear without their trailing slash.
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    // Both sides are sorted by their details, so the order in which the operation visits items
    // does not matter, only the set of rows.
    QCOMPARE(h.rowsDetailsSorted(), Harness::detailsSorted(rows));
    // A run with logOnlyDeleted and nothing deleted writes no rows, so there is no process name to
    // check then.
    if (!rows.isEmpty())
        QCOMPARE(h.processNames().value(0), processName);
}

}  // namespace

void SameNameEmptyFoldersTest::sameName_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("rows");
    // The folder "photos" matches "photos.zip" and "photos.lzh" by exact base name. "Photos.rar"
    // has the base "Photos", which differs only in case, so it stays.
    QTest::newRow("letter case counts") << QStringList{QStringLiteral("photos/"), QStringLiteral("photos.zip"),
                                                       QStringLiteral("photos.lzh"), QStringLiteral("Photos.rar")}
                                        << false << QStringList{QStringLiteral("Photos.rar"), QStringLiteral("photos")}
                                        << QStringList{QStringLiteral("　photos.zipを削除しました。|~/in/photos.zip|1"),
                                                       QStringLiteral("　photos.lzhを削除しました。|~/in/photos.lzh|1"),
                                                       QStringLiteral("2件のファイルを削除しました。|~/in/|0")};
    // The base name runs up to the last dot. "report.tar.gz" gives "report.tar", "data.zip" gives
    // "data" and "Thumbs.db" gives "Thumbs", each matching a folder. "README" has no dot and no
    // folder of that name, so it stays.
    QTest::newRow("last dot ends the base name")
        << QStringList{QStringLiteral("report.tar/"), QStringLiteral("report.tar.gz"), QStringLiteral("data/"),
                       QStringLiteral("data.zip"),    QStringLiteral("README"),        QStringLiteral("Thumbs/"),
                       QStringLiteral("Thumbs.db")}
        << false
        << QStringList{QStringLiteral("README"), QStringLiteral("Thumbs"), QStringLiteral("data"),
                       QStringLiteral("report.tar")}
        << QStringList{QStringLiteral("　report.tar.gzを削除しました。|~/in/report.tar.gz|1"),
                       QStringLiteral("　data.zipを削除しました。|~/in/data.zip|1"),
                       QStringLiteral("　Thumbs.dbを削除しました。|~/in/Thumbs.db|1"),
                       QStringLiteral("3件のファイルを削除しました。|~/in/|0")};
    // "report.tar.gz" gives the base "report.tar", not "report", so nothing matches. The count row
    // is still written, with 0.
    QTest::newRow("base name one dot short")
        << QStringList{QStringLiteral("report/"), QStringLiteral("report.tar.gz")} << false
        << QStringList{QStringLiteral("report"), QStringLiteral("report.tar.gz")}
        << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // With logOnlyDeleted and no match, even the zero-count summary is left out.
    QTest::newRow("no match, deletions only")
        << QStringList{QStringLiteral("x/"), QStringLiteral("y.zip")} << true
        << QStringList{QStringLiteral("x"), QStringLiteral("y.zip")} << QStringList();
    // With no folder to compare against, the count row is replaced by a single row of its own.
    QTest::newRow("files but no folder") << QStringList{QStringLiteral("a.zip")} << false
                                         << QStringList{QStringLiteral("a.zip")}
                                         << QStringList{QStringLiteral("フォルダがありません。|~/in/|0")};
    // The mirror case: folders but no file give a different single row instead of the count.
    QTest::newRow("folders but no file") << QStringList{QStringLiteral("a/")} << false
                                         << QStringList{QStringLiteral("a")}
                                         << QStringList{QStringLiteral("ファイルがありません。|~/in/|0")};
    // logOnlyDeleted suppresses the no-folder row as well.
    QTest::newRow("no folder, deletions only")
        << QStringList{QStringLiteral("a.zip")} << true << QStringList{QStringLiteral("a.zip")} << QStringList();
}

void SameNameEmptyFoldersTest::sameName() {
    runFromTable(S_DeleteSameNameFiles, QStringLiteral("同一フォルダ⇔ファイル名削除"));
}

void SameNameEmptyFoldersTest::sameNameStopBeforeDeletingDeletesNothing() {
    Harness h;
    layOut(h.tree, QStringLiteral("in"), {QStringLiteral("a/"), QStringLiteral("a.zip")});
    // The stop fires at the file listing, before anything is judged, so "a.zip" survives and the
    // summary still reports 0.
    h.files.stopAt(StopTrigger::On::ListFiles);
    S_DeleteSameNameFiles(h.context(), h.in(), QStringLiteral("0"));
    QVERIFY(h.tree.exists(QStringLiteral("in/a.zip")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")});
}

void SameNameEmptyFoldersTest::emptyFolders_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("rows");
    // "A" is empty, and "B" holds only "Thumbs.db", which does not count, so both go. "C" holds
    // "thumbs.db" in lower case, which counts, so it stays. "D" holds a folder, so it is not
    // empty, and the plain file "file" is never a candidate.
    QTest::newRow("thumbnail cache does not count, with case")
        << QStringList{QStringLiteral("A/"), QStringLiteral("B/Thumbs.db"), QStringLiteral("C/thumbs.db"),
                       QStringLiteral("D/E/"), QStringLiteral("file")}
        << false << QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("file")}
        << QStringList{QStringLiteral("　Aを削除しました。|~/in/A|1"), QStringLiteral("　Bを削除しました。|~/in/B|1"),
                       QStringLiteral("2件のフォルダを削除しました。|~/in/|0")};
    QTest::newRow("no subfolder") << QStringList{QStringLiteral("file")} << false << QStringList{QStringLiteral("file")}
                                  << QStringList{QStringLiteral("フォルダがありません。|~/in/|0")};
    // An empty "in" with logOnlyDeleted writes nothing, not even the no-folder row.
    QTest::newRow("no subfolder, deletions only") << QStringList() << true << QStringList() << QStringList();
    QTest::newRow("none empty") << QStringList{QStringLiteral("A/x")} << false << QStringList{QStringLiteral("A")}
                                << QStringList{QStringLiteral("0件のフォルダを削除しました。|~/in/|0")};
    QTest::newRow("none empty, deletions only")
        << QStringList{QStringLiteral("A/x")} << true << QStringList{QStringLiteral("A")} << QStringList();
}

void SameNameEmptyFoldersTest::emptyFolders() {
    runFromTable(S_DeleteEmptyFolders, QStringLiteral("空フォルダ削除"));
}

void SameNameEmptyFoldersTest::emptyFoldersStopAfterFirstDeletion() {
    Harness h;
    layOut(h.tree, QStringLiteral("in"), {QStringLiteral("A/"), QStringLiteral("B/"), QStringLiteral("C/")});
    // Three empty folders with a stop at deletion: the first deletion completes and the run then
    // stops, leaving 2 names and a count of 1.
    h.files.stopAt(StopTrigger::On::Delete);
    S_DeleteEmptyFolders(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")).size(), 2);
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のフォルダを削除しました。|~/in/|0")});
}

void SameNameEmptyFoldersTest::emptyFoldersNeverJudgeThroughLinks() {
    Harness h;
    // The link target sits outside "in", so deleting through a link would show as
    // "out/emptyTarget" vanishing.
    h.tree.folder(QStringLiteral("out/emptyTarget"));
    h.tree.folder(QStringLiteral("in/holdsLink"));
    h.tree.folder(QStringLiteral("in/unreadable"));
    h.tree.folder(QStringLiteral("in/refused"));
    // "linkToEmpty" is a link whose target is empty, yet it must not be judged as an empty folder
    // itself.
    h.tree.symlink(QStringLiteral("in/linkToEmpty"), h.tree.path(QStringLiteral("out/emptyTarget")));
    // "holdsLink" contains only a link to an empty folder, so it is not empty and stays.
    h.tree.symlink(QStringLiteral("in/holdsLink/l"), h.tree.path(QStringLiteral("out/emptyTarget")));
    // A folder whose listing fails cannot be shown empty, so it is kept.
    h.faulty.failListing(h.in(QStringLiteral("unreadable")));
    // The deletion of "refused" fails, so it stays and is left out of the count, which keeps the
    // summary at 0.
    h.faulty.failDeleting(h.in(QStringLiteral("refused")));
    S_DeleteEmptyFolders(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("holdsLink"), QStringLiteral("linkToEmpty"), QStringLiteral("refused"),
                          QStringLiteral("unreadable")}));
    QVERIFY(h.tree.exists(QStringLiteral("out/emptyTarget")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("0件のフォルダを削除しました。|~/in/|0")});
}

QTEST_GUILESS_MAIN(SameNameEmptyFoldersTest)
#include "tst_samename_emptyfolders.moc"
