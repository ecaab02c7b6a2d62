/*
 * Tests S_DeleteUnlistedTypes, which deletes the files in "in" whose extension is not listed in
 * user/Type.txt. Each test writes that list, or leaves it out, lays out the files, runs with the
 * flag "0" and checks the remaining names and the report rows. Per-file rows are compared in
 * sorted form, so the order of deletion is not asserted.
 */
#include "OperationHarness.h"
#include "TreeLayout.h"
#include "operations/Operations.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

class ExtensionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsListedExtensions_data();
    void keepsListedExtensions();
    void missingListFile_data();
    void missingListFile();
    void refusedFileIsNotCounted();
    void stopBeforeFirstFileDeletesNothing();
    void linkGoesAsLink();
};

// With txt and jpg listed, b.TXT goes because letter case counts. c.jpg.bak goes because only the
// last extension counts, and d goes because it has none. Thumbs.db stays although "db" is
// unlisted, so the count is 3.
void ExtensionsTest::keepsListedExtensions_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("count");
    const QStringList files{QStringLiteral("a.txt"), QStringLiteral("b.TXT"), QStringLiteral("c.jpg.bak"),
                            QStringLiteral("d"), QStringLiteral("Thumbs.db")};
    QTest::newRow("letter case counts") << QByteArray("txt\r\njpg\r\n") << files
                                        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("a.txt")} << 3;
    QTest::newRow("LF line ends") << QByteArray("txt\njpg") << files
                                  << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("a.txt")} << 3;
    // Entries are matched against extensions without their dot, so ".txt" matches nothing and
    // a.txt goes.
    QTest::newRow("entry with a dot never matches")
        << QByteArray(".txt\r\n") << QStringList{QStringLiteral("a.txt")} << QStringList() << 1;
    // A file without an extension is kept when an entry equals its whole name. "other" has no
    // matching entry and goes.
    QTest::newRow("whole name of a file without extension")
        << QByteArray("README\r\n") << QStringList{QStringLiteral("README"), QStringLiteral("other")}
        << QStringList{QStringLiteral("README")} << 1;
    // An empty list file keeps every file and reports 0.
    QTest::newRow("empty list file keeps everything")
        << QByteArray() << files
        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("a.txt"), QStringLiteral("b.TXT"),
                       QStringLiteral("c.jpg.bak"), QStringLiteral("d")}
        << 0;
    // An empty line is an empty extension, which matches "b." whose name ends in a dot. a.txt
    // goes.
    QTest::newRow("one empty line keeps names ending in a dot")
        << QByteArray("\r\n") << QStringList{QStringLiteral("a.txt"), QStringLiteral("b."), QStringLiteral("Thumbs.db")}
        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("b.")} << 1;
    // The list bytes are Shift_JIS, so 画像 matches a.画像 only if the list file is decoded in that
    // encoding.
    QTest::newRow("CP932 list") << QByteArray(QStringEncoder("Shift_JIS").encode(QStringLiteral("画像\r\n")))
                                << QStringList{QStringLiteral("a.画像"), QStringLiteral("b.txt")}
                                << QStringList{QStringLiteral("a.画像")} << 1;
    QTest::newRow("empty folder") << QByteArray("txt") << QStringList() << QStringList() << 0;
}

void ExtensionsTest::keepsListedExtensions() {
    QFETCH(QByteArray, list);
    QFETCH(QStringList, files);
    QFETCH(QStringList, remaining);
    QFETCH(int, count);
    Harness h;
    h.reportEachItem = true;
    // The list is read from user/Type.txt, beside the harness's "in" folder.
    h.tree.file(QStringLiteral("user/Type.txt"), list);
    layOut(h.tree, QStringLiteral("in"), files);
    S_DeleteUnlistedTypes(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    QStringList expected;
    for (const QString& name : files)
        if (!remaining.contains(name))
            expected.append(QStringLiteral("　%1を削除しました。|~/in/%1|1").arg(name));
    expected.append(QStringLiteral("%1件のファイルを削除しました。|~/in/|0").arg(count));
    // Detail rows are compared after sorting, so their order does not matter.
    QCOMPARE(h.rowsDetailsSorted(), Harness::detailsSorted(expected));
    QCOMPARE(h.processNames().value(0), QStringLiteral("登録外拡張子ファイル削除"));
}

void ExtensionsTest::missingListFile_data() {
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("everything logged") << false
                                       << QStringList{QStringLiteral("拡張子リストファイルがありません。|~/in/|0"),
                                                      QStringLiteral("ファイルがありません。|~/in/|0")};
    QTest::newRow("deletions only") << true
                                    << QStringList{QStringLiteral("拡張子リストファイルがありません。|~/in/|0")};
}

// When the list file is missing, nothing is deleted and a list notice appears. The no-files notice
// follows it unless only deletions are logged.
void ExtensionsTest::missingListFile() {
    QFETCH(bool, logOnlyDeleted);
    QFETCH(QStringList, rows);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    h.tree.file(QStringLiteral("in/a.txt"));
    S_DeleteUnlistedTypes(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.rows(), rows);
    QVERIFY(h.tree.exists(QStringLiteral("in/a.txt")));
}

// a.bin refuses deletion, so it stays and the summary counts only b.bin.
void ExtensionsTest::refusedFileIsNotCounted() {
    Harness h;
    h.tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    h.tree.file(QStringLiteral("in/a.bin"));
    h.tree.file(QStringLiteral("in/b.bin"));
    h.faulty.failDeleting(h.in(QStringLiteral("a.bin")));
    S_DeleteUnlistedTypes(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a.bin")});
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

// A stop while listing ends the run with nothing deleted and a summary of 0. The stop raised
// during the run is not left set once the run ends.
void ExtensionsTest::stopBeforeFirstFileDeletesNothing() {
    Harness h;
    h.tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    h.tree.file(QStringLiteral("in/a.bin"));
    h.files.stopAt(StopTrigger::On::ListFiles);
    S_DeleteUnlistedTypes(h.context(), h.in(), QStringLiteral("0"));
    QVERIFY(h.tree.exists(QStringLiteral("in/a.bin")));
    QCOMPARE(h.rows(), QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")});
    QVERIFY(!h.stop);
}

// link.bin and dirlink are both unlisted names, and each is removed as a link: the file target
// keeps its bytes and the folder target survives.
void ExtensionsTest::linkGoesAsLink() {
    Harness h;
    h.tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    h.tree.file(QStringLiteral("out/target.bin"), "keep");
    h.tree.folder(QStringLiteral("out/dir"));
    h.tree.symlink(QStringLiteral("in/link.bin"), h.tree.path(QStringLiteral("out/target.bin")));
    h.tree.symlink(QStringLiteral("in/dirlink"), h.tree.path(QStringLiteral("out/dir")));
    S_DeleteUnlistedTypes(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList());
    QCOMPARE(h.tree.read(QStringLiteral("out/target.bin")), QByteArray("keep"));
    QVERIFY(h.tree.exists(QStringLiteral("out/dir")));
}

QTEST_GUILESS_MAIN(ExtensionsTest)
#include "tst_extensions.moc"
