// Each run the dispatcher starts has a journal of its own; one that cannot be written is an
// error-log line, and the run goes on.
#include "journal/JournalStore.h"
#include "schedule/ScheduleEngine.h"
#include "support/ContextFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

// Two cases: a run whose journal is written and read back through JournalStore, and a run whose
// journal file cannot be created.
class DispatcherJournalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runIsJournaled();
    void unwritableJournalIsLoggedAndTheRunGoesOn();
};

namespace {

// Records one item it "deleted" and reports it.
bool recordOne(const OperationContext& context, OperationCode code, const OperationArguments& arguments) {
    // Records only when the context carries a journal, so the same operation also runs where there
    // is none.
    if (context.journal)
        context.journal->record(
            {JournaledAction::Kind::Deleted, targetFolder(arguments) + QStringLiteral("x"), {}, {}});
    context.sink.AppendResult(operationName(code), QStringLiteral("1件のファイルを削除しました。"),
                              targetFolder(arguments), false);
    return true;
}

// Queues a single PK entry for "/data/" at the clock's time and runs it to its end; a failing
// QVERIFY in this void helper returns only from the helper, not from the test that called it.
void runOnce(ContextFixture& f, ScheduleEngine& engine) {
    engine.queue().append(
        {{f.clock.now(), OperationCode::PK, BulkArguments{QStringLiteral("/data/"), QStringLiteral("0"), QString()}}});
    QSignalSpy ended(&engine.dispatcher(), &Dispatcher::runEnded);
    engine.dispatcherTick();
    QVERIFY(ended.wait(5000));
}

}  // namespace

void DispatcherJournalTest::runIsJournaled() {
    ContextFixture f;
    ScheduleEngine engine(f.context, recordOne);
    runOnce(f, engine);
    JournalStore journal(f.userFolder);
    const QList<JournalRun> runs = journal.recentRuns(5);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].code, QStringLiteral("PK"));
    // The journaled folder is "/data" without the trailing slash that the queued "/data/" has.
    QCOMPARE(runs[0].folder, QStringLiteral("/data"));
    QCOMPARE(runs[0].started, f.clock.now());
    QCOMPARE(runs[0].deleted, 1);
    QVERIFY(f.errorLabels().isEmpty());
}

void DispatcherJournalTest::unwritableJournalIsLoggedAndTheRunGoesOn() {
    ContextFixture f;
    f.tree.folder(QStringLiteral("user/") + JournalStore::kFileName.toString());  // no database can be made there
    ScheduleEngine engine(f.context, recordOne);
    runOnce(f, engine);
    // The result row still reaches the log, and the failure becomes exactly one error label,
    // S_WriteJournal.
    QCOMPARE(engine.resultLog().row(0).result, QStringLiteral("1件のファイルを削除しました。"));
    QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("S_WriteJournal")});
}

QTEST_MAIN(DispatcherJournalTest)
#include "tst_dispatcherjournal.moc"
