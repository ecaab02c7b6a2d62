/*
 * Tests the shared helpers that operations build on: F_GetFileList and F_GetFolderList,
 * F_DeleteItem, S_MakeFolder, run start and stop handling (beginRun, stopPending, takeStopRequest)
 * and RunReport rows. The tests call them directly through the harness file system and context,
 * and arm faults on h.faulty to force each failure path. The deleteItem helper mirrors how an
 * operation acts: open the folder, read the entry's state, then delete it with that state.
 */
#include "OperationHarness.h"
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"

#include <QFile>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Deletes an entry of "in" as it stands, as an operation does the items it judged.
Acted deleteItem(Harness& h, const QString& name, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> folder = h.open(h.in());
    const std::optional<ItemState> state = h.files.stateIn(*folder, name);
    // If the entry has no state, for example because it is gone, the helper reports Failed without
    // calling F_DeleteItem.
    return state ? F_DeleteItem(h.context(), *folder, name, *state, recycleFlag) : Acted::Failed;
}

}  // namespace

class FrameworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileListSkipsThumbnailCacheOnlyWhenAsked_data();
    void fileListSkipsThumbnailCacheOnlyWhenAsked();
    void listingsTellUnreadableFromEmpty();
    void fileListEndsAtStopRequestAndLeavesItPending();
    void fileEntryTexts();
    void folderListHoldsRealFoldersOnly();
    void deleteItemChoosesTrashOrPermanent_data();
    void deleteItemChoosesTrashOrPermanent();
    void deleteItemRemovesReadOnlyFileAndLinkNotTarget();
    void makeFolderCreatesMissingLevelsUpperFirst();
    void makeFolderStopsAtFirstFailure();
    void exitBeforeTheRunStartsIsNotErased();
    void subfolderEntryOpensOnlyRealFoldersBelowItsRegisteredFolder_data();
    void subfolderEntryOpensOnlyRealFoldersBelowItsRegisteredFolder();
    void reportRules_data();
    void reportRules();
};

// Thumbs.db is skipped only when asked, and only in that exact case, so thumbs.db is always
// listed. The subfolder never appears in a file list.
void FrameworkTest::fileListSkipsThumbnailCacheOnlyWhenAsked_data() {
    QTest::addColumn<bool>("skipThumbs");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("kept") << false
                          << QStringList{QStringLiteral("Thumbs.db"), QStringLiteral("a"), QStringLiteral("thumbs.db")};
    QTest::newRow("skipped, case counts") << true << QStringList{QStringLiteral("a"), QStringLiteral("thumbs.db")};
}

void FrameworkTest::fileListSkipsThumbnailCacheOnlyWhenAsked() {
    QFETCH(bool, skipThumbs);
    QFETCH(QStringList, expected);
    Harness h;
    h.tree.file(QStringLiteral("in/a"));
    h.tree.file(QStringLiteral("in/Thumbs.db"));
    h.tree.file(QStringLiteral("in/thumbs.db"));
    h.tree.folder(QStringLiteral("in/sub"));
    QList<FileEntry> list;
    // The last argument decides whether a pending stop ends the listing (see
    // fileListEndsAtStopRequestAndLeavesItPending).
    QCOMPARE(F_GetFileList(h.context(), *h.open(h.in()), list, skipThumbs, false), Listing::Listed);
    QStringList names;
    for (const FileEntry& entry : list) {
        names.append(entry.Name);
        // Each entry's Path is the listed folder's path followed by its name.
        QCOMPARE(entry.Path(), h.in(entry.Name));
    }
    names.sort();
    QCOMPARE(names, expected);
}

// The same folder lists as Empty while it is readable and as Unreadable once listing fails, for
// both the file list and the folder list.
void FrameworkTest::listingsTellUnreadableFromEmpty() {
    Harness h;
    h.tree.folder(QStringLiteral("in/locked"));
    QList<FileEntry> files;
    QList<FolderEntry> folders;
    QCOMPARE(F_GetFileList(h.context(), *h.open(h.in(QStringLiteral("locked"))), files, true, false), Listing::Empty);
    QCOMPARE(F_GetFolderList(h.context(), *h.open(h.in(QStringLiteral("locked"))), folders), Listing::Empty);
    h.faulty.failListing(h.in(QStringLiteral("locked")));
    QCOMPARE(F_GetFileList(h.context(), *h.open(h.in(QStringLiteral("locked"))), files, true, false),
             Listing::Unreadable);
    QCOMPARE(F_GetFolderList(h.context(), *h.open(h.in(QStringLiteral("locked"))), folders), Listing::Unreadable);
}

void FrameworkTest::fileListEndsAtStopRequestAndLeavesItPending() {
    Harness h;
    h.tree.file(QStringLiteral("in/a"));
    h.stop = true;
    QList<FileEntry> list;
    // With the stop check on, a pending stop yields Empty and leaves the flag set for the caller
    // to act on.
    QCOMPARE(F_GetFileList(h.context(), *h.open(h.in()), list, false, true), Listing::Empty);
    QVERIFY(h.stop);
    // With the check off, the same folder lists normally despite the stop.
    QCOMPARE(F_GetFileList(h.context(), *h.open(h.in()), list, false, false), Listing::Listed);
}

void FrameworkTest::fileEntryTexts() {
    Harness h;
    h.tree.file(QStringLiteral("in/a"), QByteArray(1024, 'x'), QDateTime(QDate(2007, 2, 3), QTime(4, 5, 6)));
    QList<FileEntry> list;
    F_GetFileList(h.context(), *h.open(h.in()), list, false, false);
    QCOMPARE(list.size(), 1);
    // Size is zero-padded to 12 digits, so 1024 becomes 000000001024.
    QCOMPARE(list[0].Size(), QStringLiteral("000000001024"));
    QCOMPARE(list[0].Modified(), QStringLiteral("2007/02/03 04:05:06"));
}

// A link to a folder is left out of the folder list. Only "real" is listed, with its full path.
void FrameworkTest::folderListHoldsRealFoldersOnly() {
    Harness h;
    h.tree.folder(QStringLiteral("in/real"));
    h.tree.folder(QStringLiteral("elsewhere"));
    h.tree.symlink(QStringLiteral("in/link"), h.tree.path(QStringLiteral("elsewhere")));
    QList<FolderEntry> folders;
    QCOMPARE(F_GetFolderList(h.context(), *h.open(h.in()), folders), Listing::Listed);
    QCOMPARE(folders.size(), 1);
    QCOMPARE(folders[0].Name, QStringLiteral("real"));
    QCOMPARE(folders[0].Path, h.in(QStringLiteral("real")));
}

// Only the flag "1" means the trash. Any other value, such as "yes", deletes for good.
void FrameworkTest::deleteItemChoosesTrashOrPermanent_data() {
    QTest::addColumn<QString>("recycleFlag");
    QTest::addColumn<bool>("isFolder");
    QTest::newRow("file to trash") << QStringLiteral("1") << false;
    QTest::newRow("folder to trash") << QStringLiteral("1") << true;
    QTest::newRow("file for good") << QStringLiteral("0") << false;
    QTest::newRow("folder for good, any other flag") << QStringLiteral("yes") << true;
}

// Refusing the expected kind of deletion shows which one was asked for, without touching the
// user's real trash.
void FrameworkTest::deleteItemChoosesTrashOrPermanent() {
    QFETCH(QString, recycleFlag);
    QFETCH(bool, isFolder);
    Harness h;
    const QString item = isFolder ? h.tree.folder(QStringLiteral("in/item")) : h.tree.file(QStringLiteral("in/item"));
    h.tree.file(QStringLiteral("in/item2"));
    // Only the expected kind of deletion is armed to fail, so a result of Failed shows that path
    // was taken. The other path would have succeeded.
    if (recycleFlag == u"1")
        h.faulty.failTrashing(item);
    else
        h.faulty.failDeleting(item);
    QCOMPARE(deleteItem(h, QStringLiteral("item"), recycleFlag), Acted::Failed);
    QVERIFY(h.tree.exists(QStringLiteral("in/item")));
    // item2 is not armed, so a permanent deletion really succeeds. The trash path is never run for
    // real.
    if (recycleFlag != u"1")
        QCOMPARE(deleteItem(h, QStringLiteral("item2"), recycleFlag), Acted::Done);
}

// A read-only file still deletes, and a link is removed itself without touching its target.
void FrameworkTest::deleteItemRemovesReadOnlyFileAndLinkNotTarget() {
    Harness h;
    const QString readOnly = h.tree.file(QStringLiteral("in/ro"), "x");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    h.tree.file(QStringLiteral("target"), "keep");
    h.tree.symlink(QStringLiteral("in/link"), h.tree.path(QStringLiteral("target")));
    QCOMPARE(deleteItem(h, QStringLiteral("ro"), QStringLiteral("0")), Acted::Done);
    QCOMPARE(deleteItem(h, QStringLiteral("link"), QStringLiteral("0")), Acted::Done);
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList());
    QCOMPARE(h.tree.read(QStringLiteral("target")), QByteArray("keep"));
}

// Both missing levels are created, and only "a" appears directly under "in". A folder that already
// exists also succeeds, and a relative path yields nullptr.
void FrameworkTest::makeFolderCreatesMissingLevelsUpperFirst() {
    Harness h;
    QVERIFY(S_MakeFolder(h.context(), h.in(QStringLiteral("a/b/"))) != nullptr);
    QVERIFY(QFileInfo(h.in(QStringLiteral("a/b"))).isDir());
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList{QStringLiteral("a")});
    QVERIFY(S_MakeFolder(h.context(), h.in(QStringLiteral("a/b"))) != nullptr);  // already there
    QVERIFY(S_MakeFolder(h.context(), QStringLiteral("relative/path")) == nullptr);
}

// Creating "a" fails, so "b" is never attempted and nothing is left behind.
void FrameworkTest::makeFolderStopsAtFirstFailure() {
    Harness h;
    h.faulty.failCreating(h.in(QStringLiteral("a")));
    QVERIFY(S_MakeFolder(h.context(), h.in(QStringLiteral("a/b/"))) == nullptr);
    QCOMPARE(h.tree.names(QStringLiteral("in")), QStringList());
}

// The program exiting sets a flag that no operation clears: a run that starts after it clears the
// user's stop request, as every run does, and still stops at its first check point.
void FrameworkTest::exitBeforeTheRunStartsIsNotErased() {
    Harness h;
    h.tree.file(QStringLiteral("in/old.log"), "x", QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    // The context reads this as its cancelled flag, and it is already set before the run.
    const std::atomic<bool> exiting = true;
    OperationContext context = h.context();
    context.cancelled = &exiting;
    h.stop = true;
    // beginRun clears the user's stop flag, as every run does.
    QVERIFY(beginRun(context, h.in()));
    QVERIFY(!h.stop);
    // The exit flag still counts as a pending stop.
    QVERIFY(stopPending(context));
    QVERIFY(takeStopRequest(context));
    // takeStopRequest keeps returning true because the exit flag is never cleared.
    QVERIFY(takeStopRequest(context));  // taken, and still there
    // The arguments name a 1-byte limit that the 1-byte old.log is meant to meet, yet the run
    // stops at its first check and the file stays.
    S_DeleteBySize(context, h.in(), QStringLiteral("1"), QStringLiteral("Byte"), QStringLiteral("以上"),
                   QStringLiteral("0"));
    QVERIFY(h.tree.exists(QStringLiteral("in/old.log")));
}

// Paths are relative to the tree root. A registered folder that is itself a link still opens.
// Opening fails when any level below it is a link or a file, when the target lies outside it, or
// when ".." climbs out.
void FrameworkTest::subfolderEntryOpensOnlyRealFoldersBelowItsRegisteredFolder_data() {
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the registered folder itself") << QStringLiteral("reg/") << QStringLiteral("reg/") << true;
    QTest::newRow("a registered folder that is a link")
        << QStringLiteral("reglink") << QStringLiteral("reglink") << true;
    QTest::newRow("real levels below") << QStringLiteral("reg/") << QStringLiteral("reg/a/b/") << true;
    QTest::newRow("below a registered link") << QStringLiteral("reglink/") << QStringLiteral("reglink/a/b") << true;
    QTest::newRow("a level that is a link") << QStringLiteral("reg/") << QStringLiteral("reg/link/b") << false;
    QTest::newRow("the last level a link") << QStringLiteral("reg/") << QStringLiteral("reg/a/link") << false;
    QTest::newRow("a level that is a file") << QStringLiteral("reg/") << QStringLiteral("reg/file/b") << false;
    QTest::newRow("not below it") << QStringLiteral("reg/") << QStringLiteral("outside/b") << false;
    QTest::newRow("climbing out") << QStringLiteral("reg/") << QStringLiteral("reg/../outside/b") << false;
}

void FrameworkTest::subfolderEntryOpensOnlyRealFoldersBelowItsRegisteredFolder() {
    QFETCH(QString, registered);
    QFETCH(QString, folder);
    QFETCH(bool, opens);
    Harness h;
    h.tree.folder(QStringLiteral("reg/a/b"));
    h.tree.file(QStringLiteral("reg/file"));
    h.tree.folder(QStringLiteral("outside/b"));
    // reg/link points back into reg and is still refused. reg/a/link leads outside, and reglink is
    // a link to reg itself.
    h.tree.symlink(QStringLiteral("reg/link"), h.tree.path(QStringLiteral("reg/a")));
    h.tree.symlink(QStringLiteral("reg/a/link"), h.tree.path(QStringLiteral("outside")));
    h.tree.symlink(QStringLiteral("reglink"), h.tree.path(QStringLiteral("reg")));
    const QString base = h.tree.rootSlash() + registered;
    const QString target = h.tree.rootSlash() + folder;
    // openBelow and beginRun must agree: with registeredFolder set, beginRun opens the target the
    // same way or not at all.
    const std::unique_ptr<OpenFolder> open = h.files.openBelow(base, target);
    QCOMPARE(open != nullptr, opens);
    OperationContext context = h.context();
    context.registeredFolder = base;
    QCOMPARE(beginRun(context, target) != nullptr, opens);
}

// notice is dropped when only deletions are logged, while noticeAlways is always shown. Item rows
// need reportEachItem. The summary is dropped when only deletions are logged and the count is 0,
// but it shows once items are done.
void FrameworkTest::reportRules_data() {
    QTest::addColumn<bool>("logOnlyDeleted");
    QTest::addColumn<bool>("reportEachItem");
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("expected");
    const QString notice = QStringLiteral("ファイルがありません。|~/in/|0");
    const QString always = QStringLiteral("いつも|~/in/|0");
    QTest::newRow("nothing done, everything logged")
        << false << false << 0 << QStringList{notice, always, QStringLiteral("0件のファイルを削除しました。|~/in/|0")};
    QTest::newRow("nothing done, deletions only") << true << true << 0 << QStringList{always};
    QTest::newRow("two done with details, deletions only")
        << true << true << 2
        << QStringList{always, QStringLiteral("　item0を削除しました。|~/in/item0|1"),
                       QStringLiteral("item1を削除しました。|~/in/item1|1"),
                       QStringLiteral("2件のファイルを削除しました。|~/in/|0")};
    QTest::newRow("one done without details")
        << false << false << 1 << QStringList{notice, always, QStringLiteral("1件のファイルを削除しました。|~/in/|0")};
}

void FrameworkTest::reportRules() {
    QFETCH(bool, logOnlyDeleted);
    QFETCH(bool, reportEachItem);
    QFETCH(int, items);
    QFETCH(QStringList, expected);
    Harness h;
    h.logOnlyDeleted = logOnlyDeleted;
    h.reportEachItem = reportEachItem;
    // The report adds to this counter once for each item done.
    std::atomic<qint64> progress = 0;
    OperationContext context = h.context();
    context.progress = &progress;
    RunReport report(context, QStringLiteral("処理"), h.in());
    report.notice(kNoFilesNotice);
    report.noticeAlways("いつも");
    for (int i = 0; i < items; ++i) {
        const QString name = QStringLiteral("item%1").arg(i);
        // Lead picks the row's prefix: the first item gets an ideographic space and the rest get
        // none.
        report.itemDone(name, h.in(name), i == 0 ? RunReport::Lead::IdeographicSpace : RunReport::Lead::None);
    }
    report.summary(kFilesDeletedSummary);
    QCOMPARE(h.rows(), expected);
    // Every row carries the process name passed to RunReport.
    QCOMPARE(h.processNames(), QStringList(expected.size(), QStringLiteral("処理")));
    QCOMPARE(progress.load(), items);  // counted whether or not each item gets a row
}

QTEST_GUILESS_MAIN(FrameworkTest)
#include "tst_framework.moc"
