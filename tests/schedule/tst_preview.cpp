/*
 * Checks RegistrationPreview against a real run: the same layout is laid out in two trees, the
 * preview lists on one what it would act on and must leave every byte and time unchanged, and on
 * the other RegistrationWalk's entries are run one by one through runOperation. The paths that
 * vanished and appeared in the real tree must be exactly the paths and targets the preview listed.
 * snapshot, keysOnlyIn and topmost reduce each tree to its highest differing paths, so a removed
 * folder counts once with all it held. Two further tests read the preview's progress, on a
 * finished run and after a stop requested while a HeldListing holds its worker thread.
 */
#include "operations/Operations.h"
#include "operations/TreeLayout.h"
#include "platform/LocalFileSystem.h"
#include "schedule/Queuer.h"
#include "schedule/RegistrationPreview.h"
#include "support/FakeClock.h"
#include "support/HeldListing.h"
#include "support/TempTree.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Both the preview and the real run count ages from this time: for PK with 7 days, 2026-11-24
// 09:00 is taken and 2026-11-25 23:00 is not.
const QDateTime kNow(QDate(2026, 12, 1), QTime(10, 0));

// Every entry below the root: folders by name, files by size, time and content.
QMap<QString, QString> snapshot(const TempTree& tree) {
    QMap<QString, QString> entries;
    QDirIterator it(tree.root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // The path relative to the root, after the separator, so two trees with the same layout
        // give the same keys.
        const QString relative = info.filePath().mid(tree.root().size() + 1);
        // A link to a folder is recorded with its file data instead of as a folder.
        if (info.isDir() && !info.isSymLink()) {
            entries.insert(relative, QStringLiteral("folder"));
            continue;
        }
        QFile file(info.filePath());
        // A file that cannot be opened is hashed as empty content instead of failing the snapshot.
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries.insert(
            relative,
            QStringLiteral("%1 %2 %3")
                .arg(info.size())
                .arg(info.lastModified().toSecsSinceEpoch())
                .arg(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex())));
    }
    return entries;
}

// Of the paths, those whose folder is not among them too.
QStringList topmost(const QStringList& paths) {
    QStringList result;
    for (const QString& path : paths) {
        // "a/b" is dropped when "a" is listed, but "ab" is kept, since the separator is part of
        // the test.
        const bool below = std::any_of(paths.cbegin(), paths.cend(),
                                       [&path](const QString& other) { return path.startsWith(other + u'/'); });
        if (!below)
            result.append(path);
    }
    // Sorted so that the result compares directly with the sorted lists of listed paths and
    // targets.
    result.sort();
    return result;
}

// The keys of a that b lacks, reduced to the highest ones: a deleted folder with its files gives
// the folder alone.
QStringList keysOnlyIn(const QMap<QString, QString>& a, const QMap<QString, QString>& b) {
    QStringList only;
    for (const QString& key : a.keys())
        if (!b.contains(key))
            only.append(key);
    return topmost(only);
}

// The registration of a case: its code, folder "in/" and the fields the code reads.
Registration registration(const TempTree& tree, const QString& code, const QString& sub,
                          const QHash<QString, QString>& fields) {
    Registration r;
    const bool transfer = code == u"TR";
    // Only TR acts on "dst/" and takes "in/" as its source; every other code acts on "in/".
    r.folder = tree.path(transfer ? QStringLiteral("dst/") : QStringLiteral("in/"));
    r.source = tree.path(QStringLiteral("in/"));
    r.subfolders = sub == u"1";
    r.active = true;
    r.toTrash = false;
    r.size = fields.value(QStringLiteral("size"));
    r.unit = fields.value(QStringLiteral("unit"));
    r.judgement = fields.value(QStringLiteral("judgement"));
    r.keywords = fields.value(QStringLiteral("keywords"));
    r.extensions = fields.value(QStringLiteral("extensions"));
    r.days = fields.value(QStringLiteral("days"));
    return r;
}

// "path|reason" or "path|reason|target", the root written as "~".
QString described(const ActedItem& item, const TempTree& tree) {
    QString text = item.path + u'|' + item.reason;
    if (item.action == ActedItem::Action::Transfer)
        text += u'|' + item.target;
    // Writing the temporary root as "~" keeps the expected strings independent of where the tree
    // was made.
    return text.replace(tree.root(), QStringLiteral("~"));
}

// Drops every row, since the real run below is judged by the files it changes rather than by the
// log.
class NoRows final : public ResultSink {
public:
    void AppendResult(const QString&, const QString&, const QString&, bool) override {}
};

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsWhatTheRealRunDoesAndChangesNothing_data();
    void listsWhatTheRealRunDoesAndChangesNothing();
    void measuresFoldersAndCountsEntries();
    void stopEndsThePreviewEarly();
};

// As used here, a layout entry ending in '/' makes a folder, "=text" gives a file its content and
// "@date time" its modification time.
void PreviewTest::listsWhatTheRealRunDoesAndChangesNothing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QStringList>("fields");  // name=value
    QTest::addColumn<QStringList>("expected");
    // Two times a month apart: of two files with the same content, the later one is listed against
    // the earlier, so b (day2) is listed against a (day1).
    const QString day1 = QStringLiteral("@2007-01-01 00:00:00");
    const QString day2 = QStringLiteral("@2007-02-01 00:00:00");

    QTest::newRow("WF") << QStringLiteral("WF")
                        << QStringList{QStringLiteral("in/a=X") + day1, QStringLiteral("in/b=X") + day2,
                                       QStringLiteral("in/c=YY") + day1, QStringLiteral("in/sub/d=X") + day1,
                                       QStringLiteral("in/sub/e=X") + day2}
                        << QStringLiteral("1") << QStringList()
                        << QStringList{QStringLiteral("~/in/b|~/in/a と同じ内容"),
                                       QStringLiteral("~/in/sub/e|~/in/sub/d と同じ内容")};
    QTest::newRow("FF") << QStringLiteral("FF")
                        << QStringList{QStringLiteral("in/photos/"), QStringLiteral("in/photos.zip"),
                                       QStringLiteral("in/photos.lzh"), QStringLiteral("in/Photos.rar")}
                        << QStringLiteral("0") << QStringList()
                        << QStringList{QStringLiteral("~/in/photos.lzh|同じ名前のフォルダ photos"),
                                       QStringLiteral("~/in/photos.zip|同じ名前のフォルダ photos")};
    // A folder holding only Thumbs.db counts as empty, while C, which holds only the empty D, is
    // not listed.
    QTest::newRow("EM, a folder emptied by the run of its subfolder stays")
        << QStringLiteral("EM")
        << QStringList{QStringLiteral("in/A/"), QStringLiteral("in/B/Thumbs.db"), QStringLiteral("in/C/D/"),
                       QStringLiteral("in/E/f.txt")}
        << QStringLiteral("1") << QStringList()
        << QStringList{QStringLiteral("~/in/A|空のフォルダ"), QStringLiteral("~/in/B|空のフォルダ"),
                       QStringLiteral("~/in/C/D|空のフォルダ")};
    // With txt registered, b.TXT is still listed, and so is d with no dot, while Thumbs.db is not.
    QTest::newRow("EX")
        << QStringLiteral("EX")
        << QStringList{QStringLiteral("user/Type.txt=txt"), QStringLiteral("in/a.txt"), QStringLiteral("in/b.TXT"),
                       QStringLiteral("in/c.jpg.bak"),      QStringLiteral("in/d"),     QStringLiteral("in/Thumbs.db")}
        << QStringLiteral("0") << QStringList()
        << QStringList{QStringLiteral("~/in/b.TXT|登録外の拡張子 TXT"),
                       QStringLiteral("~/in/c.jpg.bak|登録外の拡張子 bak"), QStringLiteral("~/in/d|登録外の拡張子 d")};
    // The folder tmpdata is listed as one item, not its contents, and sub/keep stays.
    QTest::newRow("BL, a staged folder's own entry finds nothing")
        << QStringLiteral("BL") << QStringList{QStringLiteral("user/Del.txt=tmp"), QStringLiteral("in/a.TMP"),
                                               QStringLiteral("in/memo.doc"),      QStringLiteral("in/tmpdata/1"),
                                               QStringLiteral("in/tmpdata/x.tmp"), QStringLiteral("in/sub/x.tmp"),
                                               QStringLiteral("in/sub/keep")}
        << QStringLiteral("1") << QStringList()
        << QStringList{QStringLiteral("~/in/a.TMP|キーワード tmp"), QStringLiteral("~/in/sub/x.tmp|キーワード tmp"),
                       QStringLiteral("~/in/tmpdata|キーワード tmp")};
    // 1 KByte is 1024 bytes here: with 以上, a file of exactly 1024 bytes is taken and one of 1023
    // is not.
    QTest::newRow("SZ") << QStringLiteral("SZ")
                        << QStringList{QStringLiteral("in/small=") + QString(1023, u'a'),
                                       QStringLiteral("in/exact=") + QString(1024, u'a'),
                                       QStringLiteral("in/big=") + QString(2000, u'a')}
                        << QStringLiteral("0")
                        << QStringList{QStringLiteral("size=1"), QStringLiteral("unit=KByte"),
                                       QStringLiteral("judgement=以上")}
                        << QStringList{QStringLiteral("~/in/big|2,000 バイト（1KByte以上）"),
                                       QStringLiteral("~/in/exact|1,024 バイト（1KByte以上）")};
    // "!old" keeps old_report.xls out, and the extension フォルダ lets the folder report_dir be moved.
    QTest::newRow("TR")
        << QStringLiteral("TR")
        << QStringList{QStringLiteral("user/"), QStringLiteral("in/report1.xls"), QStringLiteral("in/old_report.xls"),
                       QStringLiteral("in/memo.xls"), QStringLiteral("in/report_dir/inner.txt")}
        << QStringLiteral("0")
        << QStringList{QStringLiteral("keywords=report,!old"), QStringLiteral("extensions=xls,フォルダ")}
        << QStringList{QStringLiteral("~/in/report1.xls|キーワード report、拡張子 xls|~/dst/report1.xls"),
                       QStringLiteral("~/in/report_dir|キーワード report、拡張子 フォルダ|~/dst/report_dir")};
    QTest::newRow("TR, a file whose name is taken in the destination goes back")
        << QStringLiteral("TR")
        << QStringList{QStringLiteral("user/"), QStringLiteral("in/report1.xls=new"),
                       QStringLiteral("dst/report1.xls=old"), QStringLiteral("in/report2.xls")}
        << QStringLiteral("0") << QStringList{QStringLiteral("keywords=report"), QStringLiteral("extensions=xls")}
        << QStringList{QStringLiteral("~/in/report2.xls|キーワード report、拡張子 xls|~/dst/report2.xls")};
    QTest::newRow("TR, a destination left empty goes")
        << QStringLiteral("TR")
        << QStringList{QStringLiteral("user/"), QStringLiteral("in/memo.txt"), QStringLiteral("dst/")}
        << QStringLiteral("0") << QStringList{QStringLiteral("keywords=report"), QStringLiteral("extensions=xls")}
        << QStringList{QStringLiteral("~/dst|空のフォルダ")};
    // Thumbs.db is not listed although it is far older than seven days.
    QTest::newRow("PK") << QStringLiteral("PK")
                        << QStringList{QStringLiteral("in/old=@2026-11-24 09:00:00"),
                                       QStringLiteral("in/young=@2026-11-25 23:00:00"),
                                       QStringLiteral("in/Thumbs.db=@2020-01-01 00:00:00"),
                                       QStringLiteral("in/sub/older=@2026-01-01 00:00:00")}
                        << QStringLiteral("1") << QStringList{QStringLiteral("days=7")}
                        << QStringList{QStringLiteral("~/in/old|7日前の更新"),
                                       QStringLiteral("~/in/sub/older|334日前の更新")};
    QTest::newRow("CM, each item once though several of the five would take it")
        << QStringLiteral("CM") << QStringList{QStringLiteral("user/Type.txt=txt"), QStringLiteral("user/Del.txt=tmp"),
                                               QStringLiteral("in/a.txt=X") + day1, QStringLiteral("in/b.txt=X") + day2,
                                               QStringLiteral("in/photos/p.txt"),   QStringLiteral("in/photos.zip"),
                                               QStringLiteral("in/empty/"),         QStringLiteral("in/x.bin"),
                                               QStringLiteral("in/tmp.txt")}
        << QStringLiteral("1") << QStringList()
        << QStringList{QStringLiteral("~/in/b.txt|~/in/a.txt と同じ内容"), QStringLiteral("~/in/empty|空のフォルダ"),
                       QStringLiteral("~/in/photos.zip|同じ名前のフォルダ photos"),
                       QStringLiteral("~/in/tmp.txt|キーワード tmp"), QStringLiteral("~/in/x.bin|登録外の拡張子 bin")};
}

// The preview leaves every byte where it was; a real run on a copy of the tree then deletes or
// moves exactly the items the preview listed.
void PreviewTest::listsWhatTheRealRunDoesAndChangesNothing() {
    QFETCH(QString, code);
    QFETCH(QStringList, layout);
    QFETCH(QString, sub);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    QHash<QString, QString> values;
    // section(u'=', 1) takes everything after the first '=', so a value may itself contain '='.
    for (const QString& field : fields) values.insert(field.section(u'=', 0, 0), field.section(u'=', 1));
    const OperationCode operation = *codeFromText(code);
    LocalFileSystem local;

    TempTree previewed;
    layOut(previewed, QStringLiteral("."), layout);
    const QMap<QString, QString> before = snapshot(previewed);
    const FakeClock clock(kNow);
    const ErrorLog errorLog(previewed.path(QStringLiteral("user")), clock);
    RegistrationPreview preview(local, errorLog,
                                {operation, registration(previewed, code, sub, values), qint64(0),
                                 previewed.path(QStringLiteral("user")), kNow});
    preview.run();
    // The snapshot compares names, sizes, times and content hashes, so even a changed time would
    // fail here.
    QCOMPARE(snapshot(previewed), before);
    const QList<ActedItem> items = preview.takeItems();
    QStringList listed;
    for (const ActedItem& item : items) listed.append(described(item, previewed));
    listed.sort();
    QCOMPARE(listed, expected);
    QVERIFY(preview.progress().finished);
    // The progress count of items matches the items taken.
    QCOMPARE(preview.progress().items, items.size());

    // The same registration run for real on a copy, entry by entry as the dispatcher runs them.
    TempTree real;
    layOut(real, QStringLiteral("."), layout);
    const QMap<QString, QString> realBefore = snapshot(real);
    const ErrorLog realErrorLog(real.path(QStringLiteral("user")), clock);
    const RegistrationWalk walk(local, clock, realErrorLog);
    NoRows sink;
    std::atomic<bool> stop = false;
    OperationContext context{local, sink, stop, false, false, real.path(QStringLiteral("user")), kNow};
    const Registration realRegistration = registration(real, code, sub, values);
    // Each code the registration expands to is walked, and each of its entries runs in order, with
    // its registered folder set in the context first, as the dispatcher would.
    for (const OperationCode part : queuedCodes(operation))
        for (const QueueEntry& entry : walk.entries(part, realRegistration, qint64(0))) {
            context.registeredFolder = entry.registeredFolder;
            runOperation(context, entry.code, entry.arguments);
        }
    const QMap<QString, QString> realAfter = snapshot(real);

    // A destination the run made counts by what it received.
    QMap<QString, QString> realCreated = realAfter;
    // Leaving "dst" itself out keeps a destination that the run created from counting as a target;
    // only what was moved into it counts.
    realCreated.remove(QStringLiteral("dst"));
    QStringList listedPaths, listedTargets;
    for (const ActedItem& item : items) {
        // Paths relative to the previewed root, comparable with the real tree's snapshot keys,
        // because both trees come from the same layout.
        listedPaths.append(item.path.mid(previewed.root().size() + 1));
        if (item.action == ActedItem::Action::Transfer)
            listedTargets.append(item.target.mid(previewed.root().size() + 1));
        // A transfer also removes a destination it left empty.
        const bool emptiedDestination = operation == OperationCode::TR && item.isFolder &&
                                        item.action == ActedItem::Action::Delete &&
                                        item.reason == reasons::emptyFolder();
        // Every TR item must be a transfer, except an emptied destination, which is deleted; every
        // other code only deletes.
        QCOMPARE(item.action, operation == OperationCode::TR && !emptiedDestination ? ActedItem::Action::Transfer
                                                                                    : ActedItem::Action::Delete);
    }
    listedPaths.sort();
    listedTargets.sort();
    // What vanished must be exactly the listed paths, and what appeared exactly the listed
    // targets.
    QCOMPARE(keysOnlyIn(realBefore, realAfter), listedPaths);
    QCOMPARE(keysOnlyIn(realCreated, realBefore), listedTargets);
}

// A folder counts with all it holds; the walk knows the entries, CM's five times over.
void PreviewTest::measuresFoldersAndCountsEntries() {
    TempTree tree;
    layOut(
        tree, QStringLiteral("."),
        {QStringLiteral("user/Del.txt=junk"), QStringLiteral("in/junkdir/a=12345"),
         QStringLiteral("in/junkdir/deeper/b=123"), QStringLiteral("in/sub/junk.txt=1"), QStringLiteral("in/sub/c/")});
    LocalFileSystem local;
    const FakeClock clock(kNow);
    const ErrorLog errorLog(tree.path(QStringLiteral("user")), clock);
    RegistrationPreview preview(local, errorLog,
                                {OperationCode::CM, registration(tree, QStringLiteral("CM"), QStringLiteral("1"), {}),
                                 qint64(1), tree.path(QStringLiteral("user")), kNow});
    preview.run();
    const PreviewProgress progress = preview.progress();
    QCOMPARE(progress.entriesTotal, 5 * 3);  // in, in/junkdir and in/sub; in/sub/c lies below the depth limit
    QCOMPARE(progress.entriesDone, progress.entriesTotal);
    QCOMPARE(progress.items, 3);  // junkdir and sub/junk.txt by BL, sub/c by EM
    // 9 bytes: junkdir's a (5) and deeper/b (3), plus sub/junk.txt (1); the empty sub/c adds
    // nothing.
    QCOMPARE(progress.bytes, 9);
    QVERIFY(!progress.stopped);
}

// Stopped on its worker thread, the preview ends within the folder it works on and runs no
// further entry; what it found so far stays.
void PreviewTest::stopEndsThePreviewEarly() {
    TempTree tree;
    for (int folder = 0; folder < 3; ++folder)
        for (int i = 0; i < 3; ++i) tree.file(QStringLiteral("in/%1/f%2").arg(folder).arg(i), {}, kNow.addDays(-1));
    LocalFileSystem local;
    HeldListing held(local, 2);
    const FakeClock clock(kNow);
    const ErrorLog errorLog(tree.path(QStringLiteral("user")), clock);
    RegistrationPreview preview(
        held, errorLog,
        {OperationCode::PK,
         registration(tree, QStringLiteral("PK"), QStringLiteral("1"), {{QStringLiteral("days"), QStringLiteral("0")}}),
         qint64(0), tree.path(QStringLiteral("user")), kNow});
    // start runs the preview on its worker thread; run, in the other tests, runs it on the calling
    // thread.
    preview.start();
    // Waits until HeldListing holds the worker inside a listing, asks for a stop, and only then
    // lets the listing go, so the stop is seen within that folder.
    QVERIFY(held.reached.tryAcquire(1, 10000));  // in the first subfolder's entry
    preview.requestStop();
    held.release.release();
    QTRY_VERIFY_WITH_TIMEOUT(preview.progress().finished, 10000);
    const PreviewProgress progress = preview.progress();
    QVERIFY(progress.stopped);
    QCOMPARE(progress.items, 1);  // the one deletion before the check point
    QCOMPARE(progress.entriesDone, 2);
    // Four entries in total, in and its three subfolders, of which two were done when the stop was
    // seen.
    QCOMPARE(progress.entriesTotal, 4);
    QCOMPARE(preview.takeItems().size(), 1);
    // The preview deleted nothing from disk; all three files are still in in/0.
    QCOMPARE(tree.names(QStringLiteral("in/0")).size(), 3);
}

QTEST_GUILESS_MAIN(PreviewTest)
#include "tst_preview.moc"
