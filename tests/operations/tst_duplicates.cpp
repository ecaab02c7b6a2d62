/*
 * Exercises S_DeleteDuplicateFiles on the "in" folder of a Harness and checks which files remain
 * and which report rows come out. Each test builds the folder with layOut or tree.file, may arm
 * faults (h.faulty) or stop triggers (h.files.stopAt, h.stop), runs the operation with the flag
 * "0", and then compares h.tree.names with h.rows. Together the expectations fix the rules. Files
 * of one size are ordered oldest first, and a key without letter case breaks ties within one
 * second. Each copy that matches its neighbour in that order is deleted, and the first copy stays.
 * Two local ForwardingFileSystem wrappers count reads and opens, to pin down how far and how often
 * files are read.
 */
#include "OperationHarness.h"
#include "TreeLayout.h"
#include "operations/Operations.h"

#include "support/FileTimes.h"

#include <QMap>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

// Each slot builds its own Harness, so no file tree, fault or stop flag carries from one test to
// the next.
class DuplicatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsFirstOfEachRunOfCopies_data();
    void keepsFirstOfEachRunOfCopies();
    void bigFilesAreComparedInFull_data();
    void bigFilesAreComparedInFull();
    void unreadableOrRefusedFilesAreSkipped();
    void emptyFolderGivesNoticeUnlessOnlyDeletionsAreLogged_data();
    void emptyFolderGivesNoticeUnlessOnlyDeletionsAreLogged();
    void missingFolderGivesNoRow();
    void stopRequests_data();
    void stopRequests();
    void staleStopRequestIsDiscarded();
    void linksAreNeverFollowed();
    void copyWhoseTimeCannotBeReadStays();
    void sameSecondCopiesGoInNameKeyOrder_data();
    void sameSecondCopiesGoInNameKeyOrder();
    void stopEndsAComparisonBetweenBlocks();
    void eachFileIsReadOnce_data();
    void eachFileIsReadOnce();
};

// Columns: layOut entries written as name=content@time, the names expected to remain in "in", and
// the expected rows. Per-file rows come in deletion order, then the count summary. In the first
// row the dates are C in March, A in January and B in February, so A stays, B and then C go, and
// the count is 2.
void DuplicatesTest::keepsFirstOfEachRunOfCopies_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("oldest of three stays, later ones go in order")
        << QStringList{QStringLiteral("C=same@2007-03-01 00:00:00"), QStringLiteral("A=same@2007-01-01 00:00:00"),
                       QStringLiteral("B=same@2007-02-01 00:00:00")}
        << QStringList{QStringLiteral("A")}
        << QStringList{QStringLiteral("　Bを削除しました。|~/in/B|1"), QStringLiteral("　Cを削除しました。|~/in/C|1"),
                       QStringLiteral("2件のファイルを削除しました。|~/in/|0")};
    // Both copies fall in the same second, so the case-free key puts A before b: A stays although
    // b is laid out first.
    QTest::newRow("same second: first name without case stays")
        << QStringList{QStringLiteral("b=same@2007-01-01 00:00:00"), QStringLiteral("A=same@2007-01-01 00:00:00")}
        << QStringList{QStringLiteral("A")}
        << QStringList{QStringLiteral("　bを削除しました。|~/in/b|1"),
                       QStringLiteral("1件のファイルを削除しました。|~/in/|0")};
    // An entry without "=content" is an empty file. Files of size zero are never compared, yet the
    // summary row still appears with 0.
    QTest::newRow("empty files are never duplicates")
        << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // Both files are 3 bytes long and differ only in their last byte.
    QTest::newRow("equal size, other content") << QStringList{QStringLiteral("a=abc"), QStringLiteral("b=abd")}
                                               << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                               << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // Both files have 100 'x' on each side of a '-' or '+' centre. A check that only sampled the
    // start and the end would call them equal, so this row needs the middle to be compared.
    const QString ends(100, u'x');
    QTest::newRow("equal size, equal ends, other middle")
        << QStringList{QStringLiteral("a=%1-%1@2007-01-01 00:00:00").arg(ends),
                       QStringLiteral("b=%1+%1@2007-01-02 00:00:00").arg(ends)}
        << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // By time the order is a, b, c, and b differs from both neighbours. a and c match but are
    // never neighbours, so both stay: only adjacent files in the ordered run are compared.
    QTest::newRow("other content between two copies hides them")
        << QStringList{QStringLiteral("a=xxx@2007-01-01 00:00:00"), QStringLiteral("b=yyy@2007-01-02 00:00:00"),
                       QStringLiteral("c=xxx@2007-01-03 00:00:00")}
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
        << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // A lone file has nothing to be compared with, and the summary still reports 0.
    QTest::newRow("one file") << QStringList{QStringLiteral("a=x")} << QStringList{QStringLiteral("a")}
                              << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // Only files directly inside "in" take part. sub/a and sub/b are equal but stay, and "a" is
    // alone at its level.
    QTest::newRow("copies in a subfolder are not compared")
        << QStringList{QStringLiteral("a=x"), QStringLiteral("sub/a=x"), QStringLiteral("sub/b=x")}
        << QStringList{QStringLiteral("a"), QStringLiteral("sub")}
        << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // The size-1 pair {a,b} and the size-2 pair {c,d} are separate runs. The older file of each
    // stays, and the rows list b before d.
    QTest::newRow("two runs of different sizes")
        << QStringList{QStringLiteral("a=1@2007-01-01 00:00:00"), QStringLiteral("b=1@2007-01-02 00:00:00"),
                       QStringLiteral("c=22@2007-01-01 00:00:00"), QStringLiteral("d=22@2007-01-02 00:00:00")}
        << QStringList{QStringLiteral("a"), QStringLiteral("c")}
        << QStringList{QStringLiteral("　bを削除しました。|~/in/b|1"), QStringLiteral("　dを削除しました。|~/in/d|1"),
                       QStringLiteral("2件のファイルを削除しました。|~/in/|0")};
}

void DuplicatesTest::keepsFirstOfEachRunOfCopies() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, rows);
    Harness h;
    // Without reportEachItem only the summary row would appear (see FrameworkTest::reportRules),
    // so the per-file rows here depend on this flag.
    h.reportEachItem = true;
    layOut(h.tree, QStringLiteral("in"), files);
    // The last argument is the deletion flag. FrameworkTest shows that any value other than "1"
    // deletes for good rather than to the trash.
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    QCOMPARE(h.rows(), rows);
    // Every row carries the operation's process name, so checking the first row is enough.
    QCOMPARE(h.processNames().value(0), QStringLiteral("重複ファイル削除"));
}

// size is 3 * 1,048,576 + 17 = 3,145,745 bytes. The middle row changes byte 1,572,872. The last
// row changes byte 3,080,208, one byte before the final 65,536 bytes that the row name calls the
// end block.
void DuplicatesTest::bigFilesAreComparedInFull_data() {
    QTest::addColumn<qint64>("differsAt");  // -1: equal
    const qint64 size = 3 * 1024 * 1024 + 17;
    QTest::newRow("equal") << qint64(-1);
    QTest::newRow("last byte differs") << size - 1;
    QTest::newRow("first byte differs") << qint64(0);
    QTest::newRow("middle byte differs, ends equal") << size / 2;
    QTest::newRow("differs just before the end block") << size - 65537;
}

// Larger than one compare block, so the comparison spans blocks.
void DuplicatesTest::bigFilesAreComparedInFull() {
    QFETCH(qint64, differsAt);
    Harness h;
    // a is written before the byte is changed, so only b carries the difference. a is dated a day
    // earlier, so when the contents are equal b is the copy deleted.
    QByteArray content(3 * 1024 * 1024 + 17, 'q');
    h.tree.file(QStringLiteral("in/a"), content, QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
    if (differsAt >= 0)
        content[differsAt] = 'r';
    h.tree.file(QStringLiteral("in/b"), content, QDateTime(QDate(2007, 1, 2), QTime(0, 0)));
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    // b must go exactly when no byte differs, whichever block holds the difference.
    QCOMPARE(h.tree.exists(QStringLiteral("in/b")), differsAt >= 0);
    QVERIFY(h.tree.exists(QStringLiteral("in/a")));
}

// There are three pairs of copies. Reading a fails, so {a,b} cannot be compared and both stay. d
// refuses deletion, so it stays, gets no row and is not counted. Only f goes, and the summary says
// 1.
void DuplicatesTest::unreadableOrRefusedFilesAreSkipped() {
    Harness h;
    h.reportEachItem = true;
    layOut(h.tree, QStringLiteral("in"),
           {QStringLiteral("a=1@2007-01-01 00:00:00"), QStringLiteral("b=1@2007-01-02 00:00:00"),
            QStringLiteral("c=22@2007-01-01 00:00:00"), QStringLiteral("d=22@2007-01-02 00:00:00"),
            QStringLiteral("e=333@2007-01-01 00:00:00"), QStringLiteral("f=333@2007-01-02 00:00:00")});
    h.faulty.failReading(h.in(QStringLiteral("a")));
    h.faulty.failDeleting(h.in(QStringLiteral("d")));
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                          QStringLiteral("e")}));
    QCOMPARE(h.rows(), (QStringList{QStringLiteral("　fを削除しました。|~/in/f|1"),
                                    QStringLiteral("1件のファイルを削除しました。|~/in/|0")}));
}

// A folder that has only a subfolder, and a folder whose listing fails, both give the same
// no-files notice. When only deletions are logged, that notice is dropped.
void DuplicatesTest::emptyFolderGivesNoticeUnlessOnlyDeletionsAreLogged_data() {
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QStringList>("rows");
    const QStringList notice{QStringLiteral("ファイルがありません。|~/in/|0")};
    QTest::newRow("empty") << false << false << notice;
    QTest::newRow("unreadable") << false << true << notice;
    QTest::newRow("empty, deletions only") << true << false << QStringList();
}

void DuplicatesTest::emptyFolderGivesNoticeUnlessOnlyDeletionsAreLogged() {
    QFETCH(bool, logOnlyDeleted);
    QFETCH(bool, unreadable);
    QFETCH(QStringList, rows);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    // Only a subfolder exists, so the file listing finds nothing.
    h.tree.folder(QStringLiteral("in/sub"));
    if (unreadable) {
        // In the unreadable case "a" exists, so the notice comes from the failed listing and not
        // from an empty folder.
        h.tree.file(QStringLiteral("in/a"));
        h.faulty.failListing(h.in());
    }
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.rows(), rows);
}

// A folder that does not exist yields no row at all, not even the no-files notice that an empty or
// unreadable folder gets.
void DuplicatesTest::missingFolderGivesNoRow() {
    Harness h;
    S_DeleteDuplicateFiles(h.context(), h.in(QStringLiteral("gone/")), QStringLiteral("0"));
    QCOMPARE(h.rows(), QStringList());
}

// The column stores StopTrigger::On as an int, and nth is the call at which the stop fires. A stop
// during listing leaves the listing empty, so the no-files notice appears. A stop at the first
// open ends the comparison with nothing deleted. A stop at the first delete still lets b go, then
// keeps c, so the count is 1.
void DuplicatesTest::stopRequests_data() {
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("while listing") << int(StopTrigger::On::ListFiles) << 1
                                   << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                   << QStringList{QStringLiteral("ファイルがありません。|~/in/|0")};
    QTest::newRow("while comparing") << int(StopTrigger::On::Open) << 1
                                     << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                     << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    QTest::newRow("while deleting") << int(StopTrigger::On::Delete) << 1
                                    << QStringList{QStringLiteral("a"), QStringLiteral("c")}
                                    << QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")};
}

void DuplicatesTest::stopRequests() {
    QFETCH(int, on);
    QFETCH(int, nth);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, rows);
    Harness h;
    layOut(h.tree, QStringLiteral("in"),
           {QStringLiteral("a=x@2007-01-01 00:00:00"), QStringLiteral("b=x@2007-01-02 00:00:00"),
            QStringLiteral("c=x@2007-01-03 00:00:00")});
    // The harness file system raises the stop flag at the nth call of the chosen kind, part way
    // through the run.
    h.files.stopAt(StopTrigger::On(on), nth);
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    QCOMPARE(h.rows(), rows);
}

// h.stop is set before the run starts. b, laid out without a time, sorts after a and is deleted,
// which can only happen if the run discards that earlier request.
void DuplicatesTest::staleStopRequestIsDiscarded() {
    Harness h;
    layOut(h.tree, QStringLiteral("in"), {QStringLiteral("a=x@2007-01-01 00:00:00"), QStringLiteral("b=x")});
    h.stop = true;
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a")});
}

void DuplicatesTest::linksAreNeverFollowed() {
    Harness h;
    layOut(h.tree, QStringLiteral("in"), {QStringLiteral("a=abcdefgh@2007-01-01 00:00:00")});
    // out/t holds the same 8 bytes as a with an earlier date. If links were read through, l1 and
    // l2 would look like older copies and a would be deleted.
    h.tree.file(QStringLiteral("out/t"), "abcdefgh", QDateTime(QDate(2006, 1, 1), QTime(0, 0)));
    // Links whose own length equals the files' (their target paths) but whose targets hold the
    // same content: a link is never read through, so nothing is a duplicate.
    h.tree.symlink(QStringLiteral("in/l1"), QStringLiteral("../out/t"));
    h.tree.symlink(QStringLiteral("in/l2"), QStringLiteral("../out/t"));
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")),
             (QStringList{QStringLiteral("a"), QStringLiteral("l1"), QStringLiteral("l2")}));
    // The target keeps its bytes, so nothing was deleted or changed through a link.
    QCOMPARE(h.tree.read(QStringLiteral("out/t")), QByteArray("abcdefgh"));
}

// Which copy is the oldest is unknown while one time cannot be read: that copy stays, and the
// other copies are still compared among themselves.
void DuplicatesTest::copyWhoseTimeCannotBeReadStays() {
    // The temporary folder must come from a file system that can store extreme times. If none can
    // be made, the test is skipped rather than failed.
    QTemporaryDir folder(anyTimeFolderTemplate());
    if (!folder.isValid())
        QSKIP("no tmpfs here");
    // Writes the 4 bytes "same" and then sets the modification time in seconds. The lambda returns
    // false as soon as any step fails.
    const auto write = [&](const QString& name, qint64 seconds) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("same") == 4 && file.flush() &&
               setModifiedSeconds(file.fileName(), seconds);
    };
    // 1 << 62 seconds is 4,611,686,018,427,387,904, far past any date that can be read back. If
    // the file system will not store it, the test is skipped.
    if (!write(QStringLiteral("odd"), qint64(1) << 62))
        QSKIP("this file system cannot keep such a time");
    // a at 1,000,000,000 s is older than b at 1,100,000,000 s, so of those two b is the copy to
    // delete.
    QVERIFY(write(QStringLiteral("a"), 1'000'000'000) && write(QStringLiteral("b"), 1'100'000'000));
    Harness h;
    // The context is built by hand so the operation runs on LocalFileSystem against the temporary
    // folder, which lies outside h.tree.
    LocalFileSystem local;
    const OperationContext context{local, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteDuplicateFiles(context, folder.path(), QStringLiteral("0"));
    // odd stays although its content matches, while b still goes as a newer copy of a.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{QStringLiteral("a"), QStringLiteral("odd")}));
}

// In each row every name gets the same content and the same second, so only the key decides. The
// test works out the expected order itself.
void DuplicatesTest::sameSecondCopiesGoInNameKeyOrder_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("letter case") << QStringList{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("C")};
    // "a" is a prefix of other names. In the key it is followed by TAB and its path, so the
    // separator takes part in the order and not just the names.
    QTest::newRow("a name that begins another")
        << QStringList{QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("a b"), QStringLiteral("A.txt")};
    // Control characters sort close to the TAB separator, so these names show that the whole key,
    // separator and path included, decides the order.
    QTest::newRow("names with TAB and control characters")
        << QStringList{QStringLiteral("a\tb"), QStringLiteral("a"), QStringLiteral("a\x01"), QStringLiteral("a\x1f")};
    // Qt::CaseInsensitive also folds letters outside ASCII, so ä and Ä1 are compared as if they
    // had the same case.
    QTest::newRow("beyond ASCII") << QStringList{QStringLiteral("ä"), QStringLiteral("Ä1"), QStringLiteral("z"),
                                                 QStringLiteral("日本")};
}

// Copies of one second keep the order of their keys Name TAB Path, compared as text without letter
// case: the first stays, the others go in that order.
void DuplicatesTest::sameSecondCopiesGoInNameKeyOrder() {
    QFETCH(QStringList, names);
    Harness h;
    h.reportEachItem = true;
    const QDateTime when(QDate(2007, 1, 1), QTime(0, 0));
    for (const QString& name : names) h.tree.file(QStringLiteral("in/") + name, "same", when);
    QStringList keyOrder = names;
    // Rebuilds the key "name TAB full path" and sorts it without letter case, the same order the
    // operation must follow.
    std::sort(keyOrder.begin(), keyOrder.end(), [&](const QString& a, const QString& b) {
        return (a + u'\t' + h.in(a)).compare(b + u'\t' + h.in(b), Qt::CaseInsensitive) < 0;
    });
    QStringList expected;
    // Every name after the first key is expected to be deleted, in key order.
    for (const QString& name : keyOrder.mid(1))
        expected.append(QStringLiteral("　%1を削除しました。|~/in/%1|1").arg(name));
    // The summary counts every copy but one.
    expected.append(QStringLiteral("%1件のファイルを削除しました。|~/in/|0").arg(names.size() - 1));
    S_DeleteDuplicateFiles(h.context(), h.in(), QStringLiteral("0"));
    QCOMPARE(h.rows(), expected);
    // Only the first name by key remains.
    QCOMPARE(h.tree.names(QStringLiteral("in")), keyOrder.mid(0, 1));
}

namespace {

// Counts the reads of the files opened through it and sets the stop flag at the n-th, the way the
// stop command or an exit comes while two big files are compared.
class StopAtRead final : public ForwardingFileSystem {
public:
    StopAtRead(FileSystem& inner, std::atomic<bool>& stop, int stopAt)
        : ForwardingFileSystem(inner), m_stop(stop), m_stopAt(stopAt) {}

    // Wraps each opened file so that its reads are counted. A failed open passes through as
    // nullptr, unwrapped.
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override {
        auto file = ForwardingFileSystem::openForReadingIn(folder, name);
        return file ? std::make_unique<Counted>(std::move(file), *this) : nullptr;
    }

    // Total readAt calls across all files opened through this wrapper. It is mutable because the
    // override is const and Counted holds a const owner.
    mutable int reads = 0;

private:
    class Counted final : public ReadableFile {
    public:
        Counted(std::unique_ptr<ReadableFile> file, const StopAtRead& owner)
            : m_file(std::move(file)), m_owner(owner) {}
        // The counter goes up before the read, so the stop is stored at exactly the stopAt-th read
        // and that read still goes through.
        qint64 readAt(qint64 offset, char* buffer, qint64 length) override {
            if (++m_owner.reads == m_owner.m_stopAt)
                m_owner.m_stop.store(true);
            return m_file->readAt(offset, buffer, length);
        }

    private:
        std::unique_ptr<ReadableFile> m_file;
        // Each Counted file refers back to the wrapper, so the wrapper must outlive every file it
        // hands out.
        const StopAtRead& m_owner;
    };

    // This is the same flag the test puts in the operation's context, so setting it here is seen
    // by the running operation.
    std::atomic<bool>& m_stop;
    int m_stopAt;
};

}  // namespace

// Two equal files of 4 GiB (sparse, so cheap to make) take thousands of blocks to compare: a stop
// that comes during the comparison ends it at the next block, and nothing is deleted.
void DuplicatesTest::stopEndsAComparisonBetweenBlocks() {
    Harness h;
    // 4 << 30 is 4,294,967,296 bytes.
    const qint64 size = qint64(4) << 30;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
        // tree.file creates an empty file and returns its path, and resize then extends it without
        // writing data.
        QFile file(h.tree.file(QStringLiteral("in/") + name));
        if (!file.resize(size))
            QSKIP("this file system cannot hold a sparse file of 4 GiB");
    }
    // a is older, so if the comparison finished equal, b would be deleted.
    QVERIFY(setModifiedSeconds(h.in(QStringLiteral("a")), 1'000'000'000));
    QVERIFY(setModifiedSeconds(h.in(QStringLiteral("b")), 1'100'000'000));
    const int stopAt = 10;
    StopAtRead files(h.files, h.stop, stopAt);
    const OperationContext context{files, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteDuplicateFiles(context, h.in(), QStringLiteral("0"));
    // Allows a slack of two reads past the stop. Reading all 4 GiB would take thousands of reads,
    // so a count this low shows the comparison ended at the next block.
    QVERIFY2(files.reads <= stopAt + 2, qPrintable(QString::number(files.reads)));
    QCOMPARE(h.tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // An interrupted comparison counts as not equal: both files stay and the summary is 0.
    QCOMPARE(h.rows(), QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")});
}

namespace {

// Counts how often each file is opened for reading through it.
class CountingOpens final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder& folder, QStringView name) const override {
        // The count goes up before forwarding, so an open that fails still counts.
        ++opened[name.toString()];
        return ForwardingFileSystem::openForReadingIn(folder, name);
    }

    // Keyed by the file name as passed in. It is mutable because openForReadingIn is const.
    mutable QMap<QString, int> opened;
};

}  // namespace

// In the first row the last bytes a, b, b, b, e make b, c and d equal, dated the 2nd to the 4th. b
// stays and c and d go. In the second row all five differ at their last of 2,097,155 bytes, so
// nothing goes.
void DuplicatesTest::eachFileIsReadOnce_data() {
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<QByteArray>("lastBytes");  // of the files a to e, one day apart
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("small files, a run of copies")
        << qsizetype(100) << QByteArray("abbbe")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e"), QStringLiteral("u"),
                       QStringLiteral("z")};
    QTest::newRow("files larger than one block, their ends differing")
        << qsizetype(2 * 1024 * 1024 + 3) << QByteArray("abcde")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                       QStringLiteral("e"), QStringLiteral("u"), QStringLiteral("z")};
}

// A file of a shared size is read once, however many neighbours it is compared with; a file of a
// size of its own and an empty file are never read.
void DuplicatesTest::eachFileIsReadOnce() {
    QFETCH(qsizetype, bytes);
    QFETCH(QByteArray, lastBytes);
    QFETCH(QStringList, remaining);
    Harness h;
    const QStringList compared{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("e")};
    for (qsizetype i = 0; i < compared.size(); ++i) {
        QByteArray content(bytes, 'x');
        // Only the last byte varies, so files of equal size can only be told apart at their very
        // end.
        content.back() = lastBytes[i];
        // The files are dated the 1st to the 5th of January by index, so a is the oldest.
        h.tree.file(QStringLiteral("in/") + compared[i], content, QDateTime(QDate(2007, 1, int(i) + 1), QTime(0, 0)));
    }
    // u is one byte longer than the rest, a size of its own, so it has no partner to compare with.
    h.tree.file(QStringLiteral("in/u"), QByteArray(bytes + 1, 'x'));
    h.tree.file(QStringLiteral("in/z"), QByteArray());
    CountingOpens files(h.files);
    const OperationContext context{files, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteDuplicateFiles(context, h.in(), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    // Each compared file is opened exactly once, even though b and its copies are compared against
    // more than one neighbour.
    for (const QString& name : compared) QCOMPARE(files.opened.value(name), 1);
    QCOMPARE(files.opened.value(QStringLiteral("u")), 0);
    QCOMPARE(files.opened.value(QStringLiteral("z")), 0);
}

QTEST_GUILESS_MAIN(DuplicatesTest)
#include "tst_duplicates.moc"
