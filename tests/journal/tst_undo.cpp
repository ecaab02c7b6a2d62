// What a run sent to the trash or moved comes back to where it stood, exactly as it was; what
// cannot come back stays where it is, with a row that says why.
#include "UndoFixture.h"

#include "support/FileTimes.h"

// Lets OperationCode be a column type in the data-driven tests below.
Q_DECLARE_METATYPE(kolvex::OperationCode)

using namespace kolvex;
using namespace kolvex::test;

// Each test journals real runs through its own fixture and then undoes them by run id.
class UndoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runThenUndoRestoresTheTree_data();
    void runThenUndoRestoresTheTree();
    void itemThatCannotComeBackStays_data();
    void itemThatCannotComeBackStays();
    void permanentDeletionIsNotUndone();
    void undoTwiceBringsBackNothingMore();
    void undoCountsAndStops();
};

namespace {

// A fixed past base time; layOut spaces items an hour apart from it so each has a time of its own.
constexpr qint64 kOldTime = 1600000000;  // 2020-09-13

// Lays out, under the data folder, what each code acts on, beside items it must leave. Every item
// has a time of its own, to show that it comes back with it.
void layOut(UndoFixture& f, OperationCode code) {
    // n counts every item laid out, files getting kOldTime plus n hours and folders kOldTime minus
    // n hours; in the WF layout a.txt, b.txt and keep.dat get kOldTime + 3600, + 7200 and + 10800.
    int n = 0;
    const auto file = [&](const QString& name, const QByteArray& content, qint64 seconds = 0) {
        const QString path = f.data.file(name, content);
        // A non-zero seconds value replaces the spacing, as for new.log with the current time.
        QVERIFY(setModifiedSeconds(path, seconds ? seconds : kOldTime + ++n * 3600));
    };
    const auto folder = [&](const QString& name) {
        const QString path = f.data.folder(name);
        // Folders are timed after the files inside them are written, since writing a file into a
        // folder would move the folder's own time.
        QVERIFY(setModifiedSeconds(path, kOldTime - ++n * 3600));
    };
    // For CM every section but SZ, PK and TR lays out its items, all in the same data folder.
    const bool common = code == OperationCode::CM;
    if (code == OperationCode::WF || common) {
        file(QStringLiteral("a.txt"), "same content");
        file(QStringLiteral("b.txt"), "same content");
        file(QStringLiteral("keep.dat"), "other");
    }
    if (code == OperationCode::FF || common) {
        file(QStringLiteral("proj/inner.txt"), "inside");
        folder(QStringLiteral("proj"));
        file(QStringLiteral("proj.zip"), "archive");
    }
    if (code == OperationCode::EM || common) {
        folder(QStringLiteral("empty"));
        file(QStringLiteral("full/x.txt"), "x");
        folder(QStringLiteral("full"));
    }
    if (code == OperationCode::EX || common) {
        // Type.txt and Del.txt go to the user folder with CRLF line ends, outside the data folder
        // whose snapshot is compared.
        f.user.file(QStringLiteral("Type.txt"), "txt\r\ndat\r\n");
        file(QStringLiteral("listed.txt"), "listed");
        file(QStringLiteral("unlisted.tmp"), "unlisted");
    }
    if (code == OperationCode::BL || common) {
        f.user.file(QStringLiteral("Del.txt"), "junk\r\n");
        file(QStringLiteral("my junk.txt"), "junk");
        file(QStringLiteral("junkdir/inside.txt"), "inside junk");
        folder(QStringLiteral("junkdir"));
    }
    if (code == OperationCode::SZ) {
        file(QStringLiteral("big.bin"), QByteArray(2048, 'b'));
        file(QStringLiteral("small.bin"), "small");
    }
    if (code == OperationCode::PK) {
        file(QStringLiteral("old.log"), "old");
        // The current time sets new.log apart from old.log, which gets the spaced old time, so the
        // run acts on one of the two (acted is 1).
        file(QStringLiteral("new.log"), "new", QDateTime::currentSecsSinceEpoch());
    }
    if (code == OperationCode::TR) {
        file(QStringLiteral("report.pdf"), "pdf");
        file(QStringLiteral("notes.txt"), "notes");
    }
}

// Codes with no case of their own, those CM queues among them, get FolderArguments with "1" for
// the data folder.
OperationArguments argumentsFor(const UndoFixture& f, OperationCode code) {
    const QString folder = f.data.rootSlash();
    switch (code) {
        case OperationCode::SZ:
            return SizeArguments{folder, QStringLiteral("1"), QStringLiteral("KByte"), QStringLiteral("以上"),
                                 QStringLiteral("1")};
        case OperationCode::PK:
            return BulkArguments{folder, QStringLiteral("1"), QStringLiteral("7")};
        case OperationCode::TR:
            // For TR the destination comes first and the data folder second.
            return TransferArguments{f.destination.rootSlash(), folder, QStringLiteral("*"), QStringLiteral("pdf")};
        default:
            return FolderArguments{folder, QStringLiteral("1")};
    }
}

}  // namespace

void UndoTest::runThenUndoRestoresTheTree_data() {
    QTest::addColumn<OperationCode>("code");
    // 1 for every code but BL, whose layout gives it two items.
    QTest::addColumn<int>("acted");  // items the run trashes or moves
    QTest::newRow("WF") << OperationCode::WF << 1;
    QTest::newRow("FF") << OperationCode::FF << 1;
    QTest::newRow("EM") << OperationCode::EM << 1;
    QTest::newRow("EX") << OperationCode::EX << 1;
    QTest::newRow("BL") << OperationCode::BL << 2;
    QTest::newRow("SZ") << OperationCode::SZ << 1;
    QTest::newRow("PK") << OperationCode::PK << 1;
    QTest::newRow("TR") << OperationCode::TR << 1;
    // A common folder runs WF, FF, EM, EX and BL one after the other, each a run of its own.
    QTest::newRow("CM") << OperationCode::CM << 6;
}

void UndoTest::runThenUndoRestoresTheTree() {
    QFETCH(OperationCode, code);
    QFETCH(int, acted);
    UndoFixture f;
    layOut(f, code);
    // Taken before any run, so the undo must bring back kinds, sizes, times to the nanosecond and
    // contents.
    const QMap<QString, QString> before = snapshot(f.data.root());

    QList<qint64> runs;
    // A run that journaled nothing returns 0 and is left out of the undo list.
    for (const OperationCode queued : queuedCodes(code))
        if (const qint64 run = f.run(queued, argumentsFor(f, queued)))
            runs.append(run);
    QVERIFY(f.journalFailures.isEmpty());
    // The runs must have changed the tree, or the final comparison would prove nothing.
    QVERIFY(snapshot(f.data.root()) != before);
    JournalStore journal(f.user.root());
    int recorded = 0;
    // Summed over every run, since CM spreads its items over several runs.
    for (const qint64 run : std::as_const(runs)) recorded += journal.run(run)->undoable;
    QCOMPARE(recorded, acted);
    // TR moves its item to the destination instead of the trash.
    if (code == OperationCode::TR)
        QCOMPARE(f.destination.names(), QStringList{QStringLiteral("report.pdf")});
    else
        QCOMPARE(f.trashFiles().size(), acted);

    // Cleared so the last row afterwards is the undo's own summary.
    f.sink.rows.clear();
    f.undo(runs);
    QCOMPARE(snapshot(f.data.root()), before);
    QVERIFY(f.trashFiles().isEmpty());
    QVERIFY(f.trashInfos().isEmpty());
    if (code == OperationCode::TR)
        QVERIFY(f.destination.names().isEmpty());
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("%1件の項目を元に戻しました。").arg(acted));
    QCOMPARE(f.sink.rows.last().process, QStringLiteral("元に戻す"));
    // Every run is left with no undoable item, which keeps a second undo from acting again.
    for (const qint64 run : std::as_const(runs)) QCOMPARE(journal.run(run)->undoable, 0);
}

void UndoTest::itemThatCannotComeBackStays_data() {
    QTest::addColumn<QString>("happening");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("name taken again") << QStringLiteral("taken")
                                      << QStringLiteral("は元の場所に同じ名前の項目があるため、戻しませんでした。");
    QTest::newRow("changed since") << QStringLiteral("changed")
                                   << QStringLiteral("は実行の後に変更されたため、戻しませんでした。");
    QTest::newRow("gone from the trash") << QStringLiteral("gone")
                                         << QStringLiteral("はゴミ箱にないため、戻せませんでした。");
    // The replacement has the same name and size as the trashed file, yet the row expected is the
    // same as for a changed file.
    QTest::newRow("another item in its place in the trash")
        << QStringLiteral("replaced") << QStringLiteral("は実行の後に変更されたため、戻しませんでした。");
}

// Two files go to the trash; one of them meets a happening, the other comes back all the same.
void UndoTest::itemThatCannotComeBackStays() {
    QFETCH(QString, happening);
    QFETCH(QString, suffix);
    UndoFixture f;
    // Both files are above the one KByte the arguments give, so both go to the trash.
    f.data.file(QStringLiteral("big.bin"), QByteArray(2048, 'b'));
    f.data.file(QStringLiteral("large.bin"), QByteArray(4096, 'l'));
    const qint64 run =
        f.run(OperationCode::SZ, SizeArguments{f.data.rootSlash(), QStringLiteral("1"), QStringLiteral("KByte"),
                                               QStringLiteral("以上"), QStringLiteral("1")});
    QVERIFY(run > 0);
    const QString trashed = f.home.path(QStringLiteral(".local/share/Trash/files/big.bin"));
    QVERIFY(QFile::exists(trashed));
    if (happening == u"taken") {
        f.data.file(QStringLiteral("big.bin"), "new one");
    } else if (happening == u"changed") {
        QFile file(trashed);
        QVERIFY(file.open(QIODevice::Append));
        file.write("more");
    } else if (happening == u"gone") {
        QVERIFY(QFile::remove(trashed));
    } else {
        QVERIFY(QFile::remove(trashed));
        f.home.file(QStringLiteral(".local/share/Trash/files/big.bin"), QByteArray(2048, 'b'));
    }

    f.undo({run});
    const QString original = f.data.path(QStringLiteral("big.bin"));
    // The row names the trash path, but the original path when the item is gone from the trash.
    QVERIFY(f.sink.hasRow(suffix, happening == u"gone" ? original : trashed));
    QVERIFY(f.sink.hasRow(u"を元に戻しました。", f.data.path(QStringLiteral("large.bin"))));
    // Only large.bin came back, so the summary says 1.
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("1件の項目を元に戻しました。"));
    // For taken the new big.bin is left as it is; otherwise nothing stands at the original path,
    // and the trash keeps its item in every case but gone.
    if (happening == u"taken")
        QCOMPARE(f.data.read(QStringLiteral("big.bin")), QByteArray("new one"));
    else
        QVERIFY(!QFile::exists(original));
    QCOMPARE(QFile::exists(trashed), happening != u"gone");
}

void UndoTest::permanentDeletionIsNotUndone() {
    UndoFixture f;
    f.data.file(QStringLiteral("old.log"), "old");
    // The old time makes old.log the file the run acts on.
    QVERIFY(setModifiedSeconds(f.data.path(QStringLiteral("old.log")), kOldTime));
    const qint64 run =
        f.run(OperationCode::PK, BulkArguments{f.data.rootSlash(), QStringLiteral("0"), QStringLiteral("7")});
    JournalStore journal(f.user.root());
    const std::optional<JournalRun> recorded = journal.run(run);
    QVERIFY(recorded);
    QCOMPARE(recorded->deleted, 1);
    QCOMPARE(recorded->undoable, 0);
    f.undo({run});
    QVERIFY(f.sink.hasRow(u"は完全に削除したため、元に戻せません。", f.data.path(QStringLiteral("old.log"))));
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("0件の項目を元に戻しました。"));
}

void UndoTest::undoTwiceBringsBackNothingMore() {
    UndoFixture f;
    f.data.file(QStringLiteral("big.bin"), QByteArray(2048, 'b'));
    const qint64 run =
        f.run(OperationCode::SZ, SizeArguments{f.data.rootSlash(), QStringLiteral("1"), QStringLiteral("KByte"),
                                               QStringLiteral("以上"), QStringLiteral("1")});
    f.undo({run});
    QVERIFY(f.data.exists(QStringLiteral("big.bin")));
    f.sink.rows.clear();
    // The second undo finds nothing undoable and writes only its summary row, leaving big.bin
    // where the first undo put it.
    f.undo({run});
    QCOMPARE(f.sink.rows.size(), 1);
    QCOMPARE(f.sink.rows.last().text, QStringLiteral("0件の項目を元に戻しました。"));
    QVERIFY(f.data.exists(QStringLiteral("big.bin")));
}

// An undo counts what came back for the status bar, and a stop ends it before the next item.
void UndoTest::undoCountsAndStops() {
    UndoFixture f;
    f.data.file(QStringLiteral("big.bin"), QByteArray(2048, 'b'));
    f.data.file(QStringLiteral("large.bin"), QByteArray(4096, 'l'));
    const SizeArguments bySize{f.data.rootSlash(), QStringLiteral("1"), QStringLiteral("KByte"), QStringLiteral("以上"),
                               QStringLiteral("1")};
    const qint64 run = f.run(OperationCode::SZ, bySize);
    // Reset because the run itself uses the same progress counter.
    f.progress = 0;
    // cancelled is a stop no run clears, so the undo ends before its first item: nothing comes
    // back and progress stays 0.
    f.cancelled = true;
    f.undo({run});
    QVERIFY(f.data.names().isEmpty());
    QCOMPARE(f.progress.load(), 0);
    f.cancelled = false;
    // With the stop lifted the same run is undone in full, and progress counts its two items.
    f.undo({run});
    QCOMPARE(f.data.names(), QStringList({QStringLiteral("big.bin"), QStringLiteral("large.bin")}));
    QCOMPARE(f.progress.load(), 2);
}

QTEST_GUILESS_MAIN(UndoTest)
#include "tst_undo.moc"
