/*
 * Tests the bulk deletion S_DeleteBulk through a Harness that lays out a file tree, collects rows
 * in a sink, and can refuse or stop chosen deletions. The cases cover choosing files by calendar
 * age, refused files left out of the count, stops, empty and missing folders, links and
 * subfolders, a folder path holding NUL, unreadable modification times, and deletions running at
 * once. OverlapMeter wraps the harness file system to measure overlap, and layOutForty and
 * detailRows build the forty-file tree and its expected rows. Expected rows are "text|path|flag"
 * strings: each per-file row ends in 1 and the summary row in 0.
 */
#include "OperationHarness.h"
#include "operations/Operations.h"

#include "support/FileTimes.h"

#include <QFile>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace kolvex;
using namespace kolvex::test;

// QTest runs these private slots in the order they are declared, feeding each slot with the rows
// of the _data slot of the same name.
class BulkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectsByCalendarAge_data();
    void selectsByCalendarAge();
    void refusedFileStaysUncounted();
    void stopAfterFirstDeletionAttempt();
    void emptyFolderRows_data();
    void emptyFolderRows();
    void subfoldersAndLinkTargetsStay();
    void folderHoldingNulTouchesNothing();
    void fileWhoseTimeCannotBeReadStays_data();
    void fileWhoseTimeCannotBeReadStays();
    void deletionsAtOnceKeepTheListingOrder_data();
    void deletionsAtOnceKeepTheListingOrder();
    void stopWithDeletionsUnderWay();
};

namespace {

// Notes how many deletions by name run at the same moment. Where several may, the first one waits
// (at most ten seconds) until a second one has started, so that whether they overlap does not
// depend on how the threads happen to be scheduled.
class OverlapMeter final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    // Counts the call and records the peak of calls running at once in most, forwards the
    // deletion, then lowers the running count. The wrapped system's result is returned unchanged.
    Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
        {
            // Only the counters are guarded; the lock is released before the forwarded deletion so
            // that other threads can enter while this one deletes.
            std::unique_lock lock(m_mutex);
            ++m_started;
            // most keeps the peak reached by the running counter, which is what the test later
            // compares with the allowed limit.
            most = std::max(most, ++m_running);
            // Wakes the first deletion if it is waiting, so it can stop waiting as soon as a
            // second one has started.
            m_changed.notify_all();
            // Only the very first deletion waits, and only when the wrapped system allows more
            // than one at once. If no second deletion ever starts, the wait ends after ten seconds
            // and the deletion goes ahead anyway.
            if (m_started == 1 && deletionsAtOnce(folder) > 1)
                m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_started > 1; });
        }
        // Runs without the mutex; holding it here would serialize the deletions and keep most at
        // 1.
        const Acted deleted = ForwardingFileSystem::deleteIn(folder, name, judged);
        const std::lock_guard lock(m_mutex);
        --m_running;
        return deleted;
    }
    // Passes on the wrapped system's limit, so the operation under test runs as many deletions at
    // once as it would without the meter.
    int deletionsAtOnce(const OpenFolder& folder) const override { return inner().deletionsAtOnce(folder); }

    // Read by the test only after S_DeleteBulk returns, when no deletion is running any more.
    int most = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Counts every deletion that has entered, including finished ones, so that the first call can
    // tell when a second one has arrived.
    int m_started = 0;
    int m_running = 0;
};

// Forty files named f00 to f39, each a year old; the names in the order the system lists them.
QStringList layOutForty(Harness& h) {
    // The numbers are padded to two digits, so the names run f00, f01 … f39.
    for (int i = 0; i < 40; ++i)
        h.tree.file(QStringLiteral("in/f%1").arg(i, 2, 10, QChar(u'0')), "x",
                    QDateTime(QDate(2025, 12, 1), QTime(0, 0)));
    // Lists the files with the real file system, so the returned order is the one the operation
    // itself will meet, which need not be alphabetical.
    const auto entries = LocalFileSystem().listFiles(h.in());
    QStringList listed;
    for (const DirEntry& entry : entries.value()) listed.append(entry.name);
    return listed;
}

QStringList detailRows(const QStringList& names) {
    QStringList rows;
    // One per-file row per name, in the given order, with path ~/in/<name> and flag 1.
    for (const QString& name : names) rows.append(QStringLiteral("　%1を削除しました。|~/in/%1|1").arg(name));
    return rows;
}

}  // namespace

// The run starts 2026-12-01 10:00 local time. Files: today (08:00), yesterday late (2026-11-30
// 23:59), six days (2026-11-25 00:01), seven days (2026-11-24 23:59), future (2026-12-02),
// Thumbs.db (a year old), ro (read-only, a year old).
void BulkTest::selectsByCalendarAge_data() {
    // days is passed as text, so the parsing of unusual inputs is tested as well as the age rule.
    QTest::addColumn<QString>("days");
    QTest::addColumn<QStringList>("remaining");
    const QStringList young{QStringLiteral("Thumbs.db"), QStringLiteral("future"), QStringLiteral("six"),
                            QStringLiteral("today"), QStringLiteral("yesterday")};
    const QStringList all{QStringLiteral("Thumbs.db"), QStringLiteral("future"), QStringLiteral("ro"),
                          QStringLiteral("seven"),     QStringLiteral("six"),    QStringLiteral("today"),
                          QStringLiteral("yesterday")};
    // Thumbs.db stays even though it is a year old, and future is never old enough. These two
    // remain in every case that selects anything.
    const QStringList kept{QStringLiteral("Thumbs.db"), QStringLiteral("future")};
    // With 0 days every file of age zero or more goes, the read-only ro included.
    QTest::newRow("0: all but the cache and the future") << QStringLiteral("0") << kept;
    QTest::newRow("empty is 0") << QString() << kept;
    // yesterday is one calendar day old although it is only about ten hours before the run, so it
    // goes at 1; today is 0 days old and stays.
    QTest::newRow("1: yesterday 23:59 is a day old")
        << QStringLiteral("1")
        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("future"), QStringLiteral("today")};
    // seven is seven calendar days old and goes, while six is six days old and stays, although it
    // is less than a minute newer than seven.
    QTest::newRow("7: calendar days, not hours") << QStringLiteral("7") << young;
    // Rounded to 6, so six, seven and ro go.
    QTest::newRow("6.5 rounds to even 6") << QStringLiteral("6.5")
                                          << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("future"),
                                                         QStringLiteral("today"), QStringLiteral("yesterday")};
    // Rounded to 8, only ro, a year old, is old enough.
    QTest::newRow("7.5 rounds to even 8")
        << QStringLiteral("7.5")
        << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("future"), QStringLiteral("seven"),
                       QStringLiteral("six"),       QStringLiteral("today"),  QStringLiteral("yesterday")};
    // In each of these three cases all seven files remain, so nothing is deleted and the summary
    // count is 0.
    QTest::newRow("not a number selects nothing") << QStringLiteral("abc") << all;
    QTest::newRow("beyond 16 bits selects nothing") << QStringLiteral("40000") << all;
    QTest::newRow("infinite selects nothing") << QStringLiteral("-inf") << all;
}

void BulkTest::selectsByCalendarAge() {
    QFETCH(QString, days);
    QFETCH(QStringList, remaining);
    Harness h;
    // Makes the operation write one row per deleted file as well as the summary row, which the
    // expected rows below rely on.
    h.reportEachItem = true;
    const auto at = [](int y, int m, int d, int hh, int mm) { return QDateTime(QDate(y, m, d), QTime(hh, mm)); };
    h.tree.file(QStringLiteral("in/today"), "x", at(2026, 12, 1, 8, 0));
    h.tree.file(QStringLiteral("in/yesterday"), "x", at(2026, 11, 30, 23, 59));
    h.tree.file(QStringLiteral("in/six"), "x", at(2026, 11, 25, 0, 1));
    h.tree.file(QStringLiteral("in/seven"), "x", at(2026, 11, 24, 23, 59));
    h.tree.file(QStringLiteral("in/future"), "x", at(2026, 12, 2, 0, 0));
    h.tree.file(QStringLiteral("in/Thumbs.db"), "x", at(2025, 12, 1, 0, 0));
    // The read-only permission is set on the file itself; the 0-day case still expects ro to be
    // deleted.
    QFile::setPermissions(h.tree.file(QStringLiteral("in/ro"), "x", at(2025, 12, 1, 0, 0)), QFileDevice::ReadOwner);
    // Taken before the run, so the names that vanished can be worked out for the expected rows.
    const QStringList before = h.tree.names(QStringLiteral("in"));
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), days);
    QCOMPARE(h.tree.names(QStringLiteral("in")), remaining);
    QStringList expected;
    // Each name missing afterwards gets a per-file row; with 7 days, seven and ro give two rows
    // and a summary count of 7 − 5 = 2.
    for (const QString& name : before)
        if (!remaining.contains(name))
            expected.append(QStringLiteral("　%1を削除しました。|~/in/%1|1").arg(name));
    expected.append(QStringLiteral("%1件のファイルを削除しました。|~/in/|0").arg(before.size() - remaining.size()));
    // Both sides are sorted, so the order in which the rows were written does not matter here.
    QCOMPARE(h.rowsDetailsSorted(), Harness::detailsSorted(expected));
    // The first process name recorded must be the bulk-deletion name.
    QCOMPARE(h.processNames().value(0), QStringLiteral("一括削除"));
}

void BulkTest::refusedFileStaysUncounted() {
    Harness h;
    // now is set to the moment the files are created, so both are 0 days old and chosen by 0 days.
    h.now = QDateTime::currentDateTime();
    h.tree.file(QStringLiteral("in/a"));
    h.tree.file(QStringLiteral("in/b"));
    // a is refused, so only b goes: a remains and the summary counts 1, not 2.
    h.faulty.failDeleting(h.in(QStringLiteral("a")));
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a")});
    QCOMPARE(h.rows(), QStringList{QStringLiteral("1件のファイルを削除しました。|~/in/|0")});
}

// The check follows each attempt, failed or not.
void BulkTest::stopAfterFirstDeletionAttempt() {
    Harness h;
    h.now = QDateTime::currentDateTime();
    h.tree.file(QStringLiteral("in/a"));
    h.tree.file(QStringLiteral("in/b"));
    h.faulty.failDeleting(h.in(QStringLiteral("a")));
    h.faulty.failDeleting(h.in(QStringLiteral("b")));
    // A stop is requested at a deletion. Both deletions are set to fail, so the stop has to be
    // noticed after a failed attempt.
    h.files.stopAt(StopTrigger::On::Delete);
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), QStringLiteral("0"));
    // One attempt only: the stop is noticed before b is tried.
    QCOMPARE(h.faulty.changedPaths.size(), 1);
    // Neither failed attempt is counted, so the summary says 0.
    QCOMPARE(h.rows(), QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")});
    // The stop flag is false again once the operation has returned.
    QVERIFY(!h.stop);
}

void BulkTest::emptyFolderRows_data() {
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<QStringList>("rows");
    // Only one row from the two calls: the empty folder gives a 0 summary, and the missing folder
    // "gone" gives no row at all.
    QTest::newRow("everything logged") << false << QStringList{QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    // With only deletions logged, the empty folder's 0 summary is left out as well.
    QTest::newRow("deletions only") << true << QStringList();
}

void BulkTest::emptyFolderRows() {
    QFETCH(bool, logOnlyDeleted);
    QFETCH(QStringList, rows);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), QString());
    // A folder that does not exist; in both cases it adds no row.
    S_DeleteBulk(h.context(), h.in(QStringLiteral("gone")), QStringLiteral("0"), QString());
    QCOMPARE(h.rows(), rows);
}

void BulkTest::subfoldersAndLinkTargetsStay() {
    Harness h;
    h.now = QDateTime::currentDateTime();
    // A subfolder and its file must stay even with 0 days.
    h.tree.file(QStringLiteral("in/sub/inner"));
    h.tree.file(QStringLiteral("out/target"), "keep");
    // Both links are deleted as entries of in, since only sub remains, while out/target keeps its
    // content. The links are removed, not followed.
    h.tree.symlink(QStringLiteral("in/link"), h.tree.path(QStringLiteral("out/target")));
    h.tree.symlink(QStringLiteral("in/dirlink"), h.tree.path(QStringLiteral("out")));
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), QStringLiteral("0"));
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("sub")});
    QCOMPARE(h.tree.names(QStringLiteral("in/sub")), QStringList{QStringLiteral("inner")});
    QCOMPARE(h.tree.read(QStringLiteral("out/target")), QByteArray("keep"));
}

// The NUL would cut the path to the folder above; that folder's files stay.
void BulkTest::folderHoldingNulTouchesNothing() {
    Harness h;
    h.tree.file(QStringLiteral("in/a"));
    h.tree.file(QStringLiteral("in/registered/b"));
    // The path is in, then NUL, then registered/. Neither a nor registered/b is touched, and no
    // row is written, not even a 0 summary.
    S_DeleteBulk(h.context(), h.in() + QChar(u'\0') + QStringLiteral("registered/"), QStringLiteral("0"), QString());
    QCOMPARE(h.tree.names(QStringLiteral("in")), (QStringList{QStringLiteral("a"), QStringLiteral("registered")}));
    QCOMPARE(h.rows(), QStringList());
}

void BulkTest::deletionsAtOnceKeepTheListingOrder_data() {
    QTest::addColumn<int>("atOnce");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("eight at once") << 8;
}

// However many deletions run at once, rows and count follow the listing order and leave out the
// files that are refused.
void BulkTest::deletionsAtOnceKeepTheListingOrder() {
    QFETCH(int, atOnce);
    Harness h;
    h.reportEachItem = true;
    // Sets the number of deletions the faulting layer allows to run at once, which OverlapMeter
    // passes on through deletionsAtOnce.
    h.faulty.setDeletionsAtOnce(atOnce);
    const QStringList listed = layOutForty(h);
    QStringList refused, deleted;
    // Every fifth file, starting at the third in listing order, is refused: 8 of 40, which leaves
    // 32 deleted.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        (i % 5 == 2 ? refused : deleted).append(listed[i]);
        if (i % 5 == 2)
            h.faulty.failDeleting(h.in(listed[i]));
    }
    // Wraps the harness file system, and the context is built by hand below so that the operation
    // goes through the meter.
    OverlapMeter files(h.files);
    const OperationContext context{files, h.sink, h.stop, false, true, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteBulk(context, h.in(), QStringLiteral("0"), QStringLiteral("7"));
    // The rows are not sorted here: per-file rows must follow the listing order even when
    // deletions finish out of order, then the summary counting 32.
    QCOMPARE(h.rows(), detailRows(deleted) << QStringLiteral("32件のファイルを削除しました。|~/in/|0"));
    refused.sort();
    QCOMPARE(h.tree.names(QStringLiteral("in")), refused);
    // Overlap must really happen when 8 are allowed, and never when only 1 is.
    QCOMPARE(files.most > 1, atOnce > 1);
    // The peak must stay within the allowed limit.
    QVERIFY(files.most <= atOnce);
}

// A stop taken while deletions are under way lets them end and reports them, and starts no other:
// what went is the start of the listing, each file with its row and in the count.
void BulkTest::stopWithDeletionsUnderWay() {
    Harness h;
    h.reportEachItem = true;
    h.faulty.setDeletionsAtOnce(8);
    const QStringList listed = layOutForty(h);
    // The stop is taken at the third deletion, while up to eight may be running.
    h.files.stopAt(StopTrigger::On::Delete, 3);
    S_DeleteBulk(h.context(), h.in(), QStringLiteral("0"), QStringLiteral("0"));
    const qsizetype attempted = h.faulty.changedPaths.size();
    // At least the 3 deletions up to the stop, and at most the 7 more that can already be under
    // way beside the third, since eight may run at once.
    QVERIFY2(attempted >= 3 && attempted <= 3 + 7, qPrintable(QString::number(attempted)));
    // The files that went are exactly the first attempted ones in listing order, each with its
    // row, and the summary counts them all.
    QCOMPARE(h.rows(), detailRows(listed.mid(0, attempted))
                           << QStringLiteral("%1件のファイルを削除しました。|~/in/|0").arg(attempted));
    // Everything after them in the listing stays; it is sorted to match the sorted names of the
    // tree.
    QStringList left = listed.mid(attempted);
    left.sort();
    QCOMPARE(h.tree.names(QStringLiteral("in")), left);
    QVERIFY(!h.stop);
}

QTEST_GUILESS_MAIN(BulkTest)
#include "tst_bulk.moc"

void BulkTest::fileWhoseTimeCannotBeReadStays_data() {
    QTest::addColumn<qint64>("seconds");
    // Each value is tried only if the temporary folder keeps it; otherwise the case is skipped
    // below.
    QTest::newRow("2^62") << (qint64(1) << 62);
    QTest::newRow("-2^62") << -(qint64(1) << 62);
    QTest::newRow("year beyond 32 bits") << qint64(67768036191476799);
}

// The local calendar cannot give such a time a date: the file is skipped, the others still go.
void BulkTest::fileWhoseTimeCannotBeReadStays() {
    QFETCH(qint64, seconds);
    // A folder made from anyTimeFolderTemplate; the case is skipped when one cannot be made.
    QTemporaryDir folder(anyTimeFolderTemplate());
    if (!folder.isValid())
        QSKIP("no tmpfs here");
    // Creates two empty files; the temporary QFile closes each at once.
    QFile(folder.filePath(QStringLiteral("odd"))).open(QIODevice::WriteOnly);
    QFile(folder.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly);
    // Sets odd's modification time to the row's value, and skips when the file system cannot keep
    // it.
    if (!setModifiedSeconds(folder.filePath(QStringLiteral("odd")), seconds))
        QSKIP("this file system cannot keep such a time");

    Harness h;
    h.reportEachItem = true;
    h.now = QDateTime::currentDateTime();
    // Uses the real local file system here, since the files are in the temporary folder and not in
    // the harness tree.
    LocalFileSystem local;
    const OperationContext context{local, h.sink, h.stop, false, true, h.tree.path(QStringLiteral("user")), h.now};
    S_DeleteBulk(context, folder.path(), QStringLiteral("0"), QStringLiteral("0"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("odd"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("plain"))));
    // Two rows: plain's per-file row and the summary. odd adds no row.
    QCOMPARE(h.sink.rows.size(), 2);
    // The summary counts only plain.
    QCOMPARE(h.sink.rows.last().text, QStringLiteral("1件のファイルを削除しました。"));
}
