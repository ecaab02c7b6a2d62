// The journal keeps what runs did through a kill at any moment and through a full disk, and old
// runs go after the limits.
#include "UndoFixture.h"

#include "support/FileTimes.h"
#include "support/SmallDisk.h"

#include <QProcess>

#include <signal.h>

using namespace kolvex;
using namespace kolvex::test;

// Each slot builds its own UndoFixture, so HOME, the user folder that holds the journal file and
// the data folders are fresh temporary trees for every test.
class JournalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsWhatARunDid();
    void killedRunKeepsWhatWasWritten();
    void fullDiskLosesNothingAndStopsNoRun();
    void oldRunsArePruned();
};

namespace {

// Creates count one-byte files holding "x", named f0.log up to f<count-1>.log; for a count of 3
// the folder gets f0.log, f1.log and f2.log.
void makeFiles(const TempTree& tree, const QString& folder, int count) {
    for (int i = 0; i < count; ++i) tree.file(QStringLiteral("%1/f%2.log").arg(folder).arg(i), "x");
}

// The tests pass "1" as recycle where they expect the items in the trash and "0" where they expect
// them deleted; the third value is always "0".
BulkArguments everything(const QString& folder, const QString& recycle) {
    return BulkArguments{folder, recycle, QStringLiteral("0")};
}

// Every entry of a run as text, in order.
QStringList entriesText(JournalStore& journal, qint64 run) {
    // Each line joins the original path, the place the item was put, the inode of its recorded
    // identity and whether it can be undone, so comparing two lists catches a change to any entry,
    // not just to the count.
    QStringList texts;
    for (const JournalEntry& entry : journal.entriesOf(run))
        texts.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(entry.action.before, entry.action.placed)
                         .arg(entry.action.identity.inode)
                         .arg(entry.action.undoable()));
    return texts;
}

}  // namespace

// One one-byte file in one run must leave exactly one Trashed entry with its old path, its place
// in the fixture's trash and its size, plus a run record with the code and folder, and the journal
// file in the user folder.
void JournalTest::recordsWhatARunDid() {
    UndoFixture f;
    const QString kept = f.data.file(QStringLiteral("in/a.log"), "a");
    const qint64 run = f.run(OperationCode::PK, everything(f.data.path(QStringLiteral("in/")), QStringLiteral("1")));
    // The store is opened only after the run finished, so it reads back what RunJournal left on
    // disk.
    JournalStore journal(f.user.root());
    const QList<JournalEntry> entries = journal.entriesOf(run);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].action.kind, JournaledAction::Kind::Trashed);
    QCOMPARE(entries[0].action.before, kept);
    QCOMPARE(entries[0].action.placed, f.home.path(QStringLiteral(".local/share/Trash/files/a.log")));
    QCOMPARE(entries[0].action.identity.size, 1);
    const std::optional<JournalRun> recorded = journal.run(run);
    QCOMPARE(recorded->code, QStringLiteral("PK"));
    QCOMPARE(recorded->folder, f.data.root());
    QCOMPARE(journal.recentRuns(10).size(), 1);
    QVERIFY(QFile::exists(f.user.path(JournalStore::kFileName.toString())));
}

// kolvex-op trashes many files and is killed as soon as its first batch is in the journal: the run
// before it is whole, and every entry the killed run wrote names an item that did go.
void JournalTest::killedRunKeepsWhatWasWritten() {
    UndoFixture f;
    makeFiles(f.data, QStringLiteral("earlier"), 3);
    const qint64 earlier =
        f.run(OperationCode::PK, everything(f.data.path(QStringLiteral("earlier/")), QStringLiteral("1")));
    JournalStore journal(f.user.root());
    const QStringList earlierEntries = entriesText(journal, earlier);
    QCOMPARE(earlierEntries.size(), 3);

    // Enough files that the child is still working when the first batch shows; if it finished
    // anyway, the check on the names left in "many" fails instead of the test passing on nothing.
    constexpr int kFiles = 20000;
    makeFiles(f.data, QStringLiteral("many"), kFiles);
    QProcess op;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), f.home.root());
    op.setProcessEnvironment(environment);
    op.start(QStringLiteral(KOLVEX_OP_PATH),
             {QStringLiteral("--user-folder"), f.user.root(), QStringLiteral("PK"),
              f.data.path(QStringLiteral("many/")), QStringLiteral("1"), QStringLiteral("0")});
    QVERIFY(op.waitForStarted());
    // The child's run is expected to get the id right after the earlier run; the poll waits until
    // that run reports at least one item in the journal.
    const auto someWritten = [&] {
        const std::optional<JournalRun> run = journal.run(earlier + 1);
        return run.has_value() && run->items > 0;
    };
    // Up to a minute for the first batch, then SIGKILL, so the process gets no chance to finish or
    // write anything more.
    QTRY_VERIFY_WITH_TIMEOUT(someWritten(), 60000);
    ::kill(pid_t(op.processId()), SIGKILL);
    QVERIFY(op.waitForFinished());
    QCOMPARE(op.exitStatus(), QProcess::CrashExit);

    QCOMPARE(entriesText(journal, earlier), earlierEntries);
    const QList<JournalEntry> written = journal.entriesOf(earlier + 1);
    QVERIFY(!written.isEmpty());
    QVERIFY2(f.data.names(QStringLiteral("many")).size() > 0, "the run ended before the kill");
    // Every entry written must describe a move that really happened: the source is gone and the
    // placed copy exists, so the journal never claims more than was done.
    for (const JournalEntry& entry : written) {
        QVERIFY(!QFile::exists(entry.action.before));
        QVERIFY(QFile::exists(entry.action.placed));
    }
    // What it wrote can be undone.
    f.undo({earlier + 1});
    // The summary count must equal the number of entries, so every item the killed run recorded
    // comes back.
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("%1件の項目を元に戻しました。").arg(written.size()));
}

void JournalTest::fullDiskLosesNothingAndStopsNoRun() {
    UndoFixture f;
    // The user folder, where the journal file lives, is put on a small tmpfs so it can be filled;
    // without root the test is skipped.
    SmallDisk disk(f.user.root(), 512);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs needs root");
    makeFiles(f.data, QStringLiteral("earlier"), 3);
    const qint64 earlier =
        f.run(OperationCode::PK, everything(f.data.path(QStringLiteral("earlier/")), QStringLiteral("0")));
    JournalStore journal(f.user.root());
    const QStringList earlierEntries = entriesText(journal, earlier);
    QCOMPARE(earlierEntries.size(), 3);

    // With the journal's disk full, the run must still delete all 2000 files and report every one,
    // while the journal's failure reaches the fixture's callback only once.
    disk.fill();
    constexpr int kFiles = 2000;
    makeFiles(f.data, QStringLiteral("later"), kFiles);
    f.run(OperationCode::PK, everything(f.data.path(QStringLiteral("later/")), QStringLiteral("0")));
    QVERIFY(f.data.names(QStringLiteral("later")).isEmpty());
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("%1件のファイルを削除しました。").arg(kFiles));
    QCOMPARE(f.journalFailures.size(), 1);  // told once, however many batches failed
    // Failed writes must leave what was already on disk unharmed.
    QCOMPARE(entriesText(journal, earlier), earlierEntries);
}

void JournalTest::oldRunsArePruned() {
    UndoFixture f;
    {
        JournalStore journal(f.user.root());
        const JournaledAction item{JournaledAction::Kind::Deleted, QStringLiteral("/x"), {}, {}};
        const QDateTime now = QDateTime::currentDateTime();
        // kKeepRuns + 2 runs in all: one aged past kKeepDays with one item, kKeepRuns empty runs
        // from now and a newest WF run with one item. Pruning must drop the aged one by age and
        // then the oldest of today's, leaving kKeepRuns.
        QVERIFY(journal.addRun(now.addDays(-JournalStore::kKeepDays - 1), QStringLiteral("PK"), QStringLiteral("/d"),
                               {item}));
        for (int i = 0; i < JournalStore::kKeepRuns; ++i)
            QVERIFY(journal.addRun(now, QStringLiteral("PK"), QStringLiteral("/d"), {}));
        QVERIFY(journal.addRun(now, QStringLiteral("WF"), QStringLiteral("/d"), {item}));
        QVERIFY(journal.prune(now));
        // Asking for ten more than kKeepRuns shows that no extra run survived.
        const QList<JournalRun> runs = journal.recentRuns(JournalStore::kKeepRuns + 10);
        QCOMPARE(runs.size(), JournalStore::kKeepRuns);
        // The newest run comes first, so the WF run added last leads, still with its one item.
        QCOMPARE(runs.first().code, QStringLiteral("WF"));
        QCOMPARE(runs.first().items, 1);
        // In this fresh store the first run added, the aged one, is expected to have id 1; its
        // entry must be gone with it.
        QVERIFY(journal.entriesOf(1).isEmpty());
    }
}

QTEST_GUILESS_MAIN(JournalTest)
#include "tst_journal.moc"
