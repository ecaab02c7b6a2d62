/*
 * Tests how the Queuer turns registrations into QueueModel entries, and how the QueueModel shows,
 * selects and removes them. Fixture extends ContextFixture with a queue and a Queuer built on the
 * fixture's context. Each test lays out a temporary folder tree, adjusts settings, calls
 * queueRegistration or queueAllOf, then reads back the entries, the displayed cells and the
 * error-log labels. The cases cover the subfolder depth limit, the walk order and links, cell
 * texts and stored arguments, byte-named folders, transfers, paths the system cannot take, listing
 * failures and the common-folder order. The last tests drive a QueueModel directly, checking
 * selection, deletion and clearing.
 */
#include "operations/Operations.h"
#include "schedule/Queuer.h"
#include "support/ContextFixture.h"
#include "support/SettingTexts.h"

#include "platform/NativeNames.h"
#include "platform/PathNames.h"

#include <QDir>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Members are initialized in declaration order, and the queuer is built from queue and the base's
// context, so queue must stay declared above queuer.
struct Fixture : ContextFixture {
    QueueModel queue;
    Queuer queuer{queue, context};

    QString folder(const QString& name) const { return withTrailingSlash(tree.folder(name)); }

    // One registration of a deleting code on a folder of the tree.
    Registration registration(const QString& folderName, const QString& sub = QStringLiteral("1")) const {
        // Any value of sub other than "1" turns subfolders off; withoutSubfoldersFlag passes "0".
        Registration r;
        r.folder = folder(folderName);
        r.subfolders = sub == u"1";
        r.active = true;
        r.toTrash = true;
        r.size = QStringLiteral("100");
        r.unit = QStringLiteral("MByte");
        r.judgement = QStringLiteral("以上");
        // An empty days value is what the "PK without age" row of entryTexts expects to show as 0.
        r.days = QString();
        return r;
    }

    // The queued folders, relative to the tree.
    QStringList queuedFolders() const {
        QStringList paths;
        // Strips the tree root and its separator. With root "/t/x", the folder "/t/x/A/" becomes
        // "A/". The registered folder keeps its trailing slash while walked subfolders have none,
        // which the expected lists reflect ("A/", "A/B").
        for (const QueueEntry& e : queue.entries()) paths.append(e.folder().mid(tree.root().size() + 1));
        return paths;
    }

    // The five cells of a row of the schedule list.
    QStringList cells(int row) const {
        QStringList shown;
        for (int column = 0; column < queue.columnCount(); ++column)
            shown.append(queue.index(row, column).data().toString());
        return shown;
    }
};

// An entry told apart by its folder.
QueueEntry entry(const QString& folder) {
    // The date is null and the code is always WF; only the folder differs, so tests can tell
    // entries apart by it.
    return {QDateTime(), OperationCode::WF, FolderArguments{folder, QString()}};
}

QStringList folders(const QueueModel& queue) {
    QStringList result;
    for (const QueueEntry& e : queue.entries()) result.append(e.folder());
    return result;
}

// The arguments after the folder, in the order the operation's entry procedure takes them.
QStringList furtherArguments(const OperationArguments& arguments) {
    // Picks the alternative the variant holds. Anything that is not folder, size or transfer
    // arguments falls to std::get<BulkArguments>, which throws std::bad_variant_access if the
    // variant holds none of the four.
    if (const auto* a = std::get_if<FolderArguments>(&arguments))
        return {a->recycleFlag};
    if (const auto* a = std::get_if<SizeArguments>(&arguments))
        return {a->size, a->unit, a->judgement, a->recycleFlag};
    if (const auto* a = std::get_if<TransferArguments>(&arguments))
        return {a->source, a->keywords, a->extensions};
    const auto& a = std::get<BulkArguments>(arguments);
    return {a.recycleFlag, a.days};
}

}  // namespace

class QueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // SYS_SUB limits how many levels below the registered folder are queued. "0" and an empty
    // value mean no limit. "1" keeps A and its child B. "2" reaches C, two levels below A. The
    // unparsable "abc" queues only A.
    void depthLimit_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QStringList>("queued");
        const QStringList all{QStringLiteral("A/"), QStringLiteral("A/B"), QStringLiteral("A/B/C")};
        QTest::newRow("no limit") << QStringLiteral("0") << all;
        QTest::newRow("empty means no limit") << QString() << all;
        QTest::newRow("one level") << QStringLiteral("1") << all.mid(0, 2);
        QTest::newRow("two levels") << QStringLiteral("2") << all;
        QTest::newRow("damaged") << QStringLiteral("abc") << all.mid(0, 1);
    }
    void depthLimit() {
        QFETCH(QString, limit);
        QFETCH(QStringList, queued);
        Fixture f;
        f.tree.folder(QStringLiteral("A/B/C"));
        test::setKey(f.settings, QStringLiteral("SYS_SUB"), limit);
        f.queuer.queueRegistration(OperationCode::WF, f.registration(QStringLiteral("A")));
        QCOMPARE(f.queuedFolders(), queued);
        // Only the damaged limit leaves an error-log line; every valid or empty limit leaves none.
        QCOMPARE(f.errorLabels().isEmpty(), limit != QStringLiteral("abc"));
    }

    void depthFirstAndWithoutLinks() {
        Fixture f;
        f.tree.folder(QStringLiteral("A/B/C"));
        // One link points back up at A, which would loop, and one leads out to X. Neither is
        // followed, so the expected list has no "loop", "elsewhere" or X entries.
        f.tree.symlink(QStringLiteral("A/B/loop"), f.tree.path(QStringLiteral("A")));
        f.tree.symlink(QStringLiteral("A/elsewhere"), f.tree.folder(QStringLiteral("X")));
        f.queuer.queueRegistration(OperationCode::EM, f.registration(QStringLiteral("A")));
        QCOMPARE(f.queuedFolders(),
                 (QStringList{QStringLiteral("A/"), QStringLiteral("A/B"), QStringLiteral("A/B/C")}));
    }

    // The entries of subfolders name the registered folder they lie below, so that each run opens
    // its folder from there: a level swapped for a link after the queuing is never followed.
    void subfolderEntriesRunBelowTheirRegisteredFolder() {
        Fixture f;
        f.tree.folder(QStringLiteral("shared/sub/deeper/empty"));
        f.tree.folder(QStringLiteral("outside/deeper/empty"));
        const Registration registration = f.registration(QStringLiteral("shared"));
        f.queuer.queueRegistration(OperationCode::EM, registration);
        QCOMPARE(f.queuedFolders(),
                 (QStringList{QStringLiteral("shared/"), QStringLiteral("shared/sub"),
                              QStringLiteral("shared/sub/deeper"), QStringLiteral("shared/sub/deeper/empty")}));
        // The registered folder's own entry leaves registeredFolder empty. Every subfolder entry
        // carries the registration's folder.
        QCOMPARE(f.queue.entries().first().registeredFolder, QString());
        for (const QueueEntry& e : f.queue.entries().mid(1)) QCOMPARE(e.registeredFolder, registration.folder.value());
        for (const QueueEntry& e : f.queue.entries()) QVERIFY(e.folderState.isFolder());

        // The sink drops every result row; only the effect on the tree is checked.
        struct NoRows final : ResultSink {
            void AppendResult(const QString&, const QString&, const QString&, bool) override {}
        } sink;
        std::atomic<bool> stop = false;
        // Each entry then runs as the scheduler would, with its registeredFolder and the
        // folderState recorded at queuing copied into the context.
        OperationContext context{f.fileSystem, sink, stop, false, false, f.userFolder, f.clock.now()};
        for (const QueueEntry& e : f.queue.entries()) {
            context.registeredFolder = e.registeredFolder;
            context.queuedFolder = e.folderState;
            runOperation(context, e.code, e.arguments);
            // Right after the entry for shared/ runs, sub is moved to "real" and a link named sub
            // pointing at outside takes its place. The later entries for shared/sub and below now
            // name paths through that link.
            if (e.folder() == withTrailingSlash(f.tree.path(QStringLiteral("shared")))) {
                QVERIFY(QDir().rename(f.tree.path(QStringLiteral("shared/sub")), f.tree.path(QStringLiteral("real"))));
                f.tree.symlink(QStringLiteral("shared/sub"), f.tree.path(QStringLiteral("outside")));
            }
        }
        // Both empty folders survive. The queued entries neither reached outside through the link
        // nor followed the move into real.
        QVERIFY(f.tree.exists(QStringLiteral("outside/deeper/empty")));
        QVERIFY(f.tree.exists(QStringLiteral("real/deeper/empty")));
    }

    void withoutSubfoldersFlag() {
        Fixture f;
        f.tree.folder(QStringLiteral("A/B"));
        f.queuer.queueRegistration(OperationCode::WF, f.registration(QStringLiteral("A"), QStringLiteral("0")));
        QCOMPARE(f.queuedFolders(), QStringList{QStringLiteral("A/")});
    }

    void inactiveOrMissingQueuesNothing() {
        Fixture f;
        Registration inactive = f.registration(QStringLiteral("A"));
        inactive.active = false;
        f.queuer.queueRegistration(OperationCode::WF, inactive);
        Registration missing = f.registration(QStringLiteral("B"));
        // Points the registration at a folder that was never created. Together with the inactive
        // one, neither may queue or log anything.
        missing.folder = f.tree.path(QStringLiteral("gone/"));
        f.queuer.queueRegistration(OperationCode::WF, missing);
        QVERIFY(f.queue.isEmpty());
        QVERIFY(f.errorLabels().isEmpty());
    }

    void entryTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("infos");      // registration, then its subfolder
        QTest::addColumn<QStringList>("arguments");  // after the folder, in the entry procedure's order
        // For PK, an empty age is shown as 0 in the info cell but passed on empty as the second
        // argument; an age of 7 appears in both.
        QTest::newRow("WF") << int(OperationCode::WF) << QString()
                            << QStringList{QStringLiteral("フォルダ：data"), QStringLiteral("フォルダ：sub")}
                            << QStringList{QStringLiteral("1")};
        QTest::newRow("SZ") << int(OperationCode::SZ) << QString()
                            << QStringList{QStringLiteral("100MByte以上"), QStringLiteral("100MByte以上")}
                            << QStringList{QStringLiteral("100"), QStringLiteral("MByte"), QStringLiteral("以上"),
                                           QStringLiteral("1")};
        QTest::newRow("PK without age") << int(OperationCode::PK) << QString()
                                        << QStringList{QStringLiteral("削除日付：0"), QStringLiteral("削除日付：0")}
                                        << QStringList{QStringLiteral("1"), QString()};
        QTest::newRow("PK with age") << int(OperationCode::PK) << QStringLiteral("7")
                                     << QStringList{QStringLiteral("削除日付：7"), QStringLiteral("削除日付：7")}
                                     << QStringList{QStringLiteral("1"), QStringLiteral("7")};
    }
    void entryTexts() {
        QFETCH(int, code);
        QFETCH(QString, date);
        QFETCH(QStringList, infos);
        QFETCH(QStringList, arguments);
        Fixture f;
        // A fixed clock makes the queue-time cell comparable as text. Both rows get the same time
        // because they are queued in one call.
        f.clock.set(QDateTime(QDate(2026, 12, 1), QTime(9, 8, 7)));
        f.tree.folder(QStringLiteral("data/sub"));
        Registration registration = f.registration(QStringLiteral("data"));
        registration.days = date;
        const QString name = operationName(OperationCode(code));
        f.queuer.queueRegistration(OperationCode(code), registration);
        QCOMPARE(f.queue.size(), 2);
        QCOMPARE(f.cells(0), (QStringList{QStringLiteral("2026/12/01 09:08:07"), name, QStringLiteral("処理待ち"),
                                          infos.at(0), f.folder(QStringLiteral("data"))}));
        QCOMPARE(f.cells(1), (QStringList{QStringLiteral("2026/12/01 09:08:07"), name, QStringLiteral("処理待ち"),
                                          infos.at(1), f.tree.path(QStringLiteral("data/sub"))}));
        for (const QueueEntry& e : f.queue.entries()) {
            QCOMPARE(e.code, OperationCode(code));
            QCOMPARE(furtherArguments(e.arguments), arguments);
        }
    }

    // The entry keeps the bytes of the subfolder's name to act on, and shows them readably.
    void subfolderNamedInBytesIsQueuedAsItself() {
        Fixture f;
        f.tree.folder(QStringLiteral("A"));
        // The name ends in the byte 0xFF, which is never valid UTF-8, so it cannot round-trip
        // through ordinary text conversion.
        QVERIFY(f.tree.rawFolder("A/s\xff"));
        f.queuer.queueRegistration(OperationCode::WF, f.registration(QStringLiteral("A")));
        QCOMPARE(f.queue.size(), 2);
        const QueueEntry& sub = f.queue.entries().at(1);
        // Converting the entry's folder back to native form must give the original bytes. The
        // displayed cells instead replace the byte with U+FFFD.
        QCOMPARE(toNativeName(sub.folder()), f.tree.rawPath("A/s\xff"));
        const QString shown = QStringLiteral("s") + QChar(0xFFFD);
        QCOMPARE(f.queue.index(1, QueueModel::InfoColumn).data().toString(), QStringLiteral("フォルダ：") + shown);
        QCOMPARE(f.queue.index(1, QueueModel::PathColumn).data().toString(), f.tree.path(QStringLiteral("A/")) + shown);
    }

    void transferIsQueuedOnceWhenItsSourceExists() {
        Fixture f;
        f.tree.folder(QStringLiteral("src/sub"));
        Registration transfer;
        transfer.folder = f.tree.path(QStringLiteral("dest/"));  // need not exist
        transfer.source = f.folder(QStringLiteral("src"));
        transfer.keywords = QStringLiteral("a,b");
        transfer.extensions = QStringLiteral("*");
        transfer.active = true;
        transfer.subfolders = true;
        f.queuer.queueRegistration(OperationCode::TR, transfer);
        // Only one entry, although src has a subfolder and subfolders is on: a transfer is not
        // split per subfolder. Its info cell shows the keywords.
        QCOMPARE(f.queue.size(), 1);
        QCOMPARE(f.cells(0).mid(1), (QStringList{QStringLiteral("ファイル転送"), QStringLiteral("処理待ち"),
                                                 QStringLiteral("キーワード：a,b"), transfer.folder.value()}));
        QVERIFY(f.queue.entries().first().arguments ==
                OperationArguments(TransferArguments{transfer.folder.value(), transfer.source.value(),
                                                     QStringLiteral("a,b"), QStringLiteral("*")}));
        // Points the source at a folder that does not exist. The second queuing adds nothing, so
        // the size stays 1.
        transfer.source = f.tree.path(QStringLiteral("nosource/"));
        f.queuer.queueRegistration(OperationCode::TR, transfer);
        QCOMPARE(f.queue.size(), 1);
    }

    void pathsTheSystemCannotTakeAreNeverQueued_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("damaged");  // "folder", "source" or "destination"
        QTest::addColumn<QString>("tail");     // what follows "outside/" in the damaged path
        const QString nul(1, QChar(u'\0'));
        // A call that stops at the NUL would see only "outside/". For example, ".../outside/"
        // followed by NUL and "registered/" is cut to ".../outside/", an existing folder holding
        // other and its subfolders.
        const QString cut = nul + QStringLiteral("registered/");
        QTest::newRow("NUL in folder, subfolders on") << int(OperationCode::WF) << QStringLiteral("folder") << cut;
        QTest::newRow("NUL in bulk deletion folder") << int(OperationCode::PK) << QStringLiteral("folder") << cut;
        QTest::newRow("NUL at the end") << int(OperationCode::EM) << QStringLiteral("folder")
                                        << QStringLiteral("registered") + nul;
        QTest::newRow("lone surrogate") << int(OperationCode::EX) << QStringLiteral("folder")
                                        << QStringLiteral("registered") + QChar(0xD800);
        QTest::newRow("NUL in transfer source") << int(OperationCode::TR) << QStringLiteral("source") << cut;
        QTest::newRow("NUL in transfer destination") << int(OperationCode::TR) << QStringLiteral("destination") << cut;
    }
    // A path that the system would cut short or change names another folder: the registration
    // is damaged, queues nothing, and the error log says so. The walk of subfolders does not
    // start, so it cannot go round the folder above for ever.
    void pathsTheSystemCannotTakeAreNeverQueued() {
        QFETCH(int, code);
        QFETCH(QString, damaged);
        QFETCH(QString, tail);
        Fixture f;
        f.tree.folder(QStringLiteral("outside/registered/sub"));
        f.tree.folder(QStringLiteral("outside/other/deeper"));
        const QString bad = f.folder(QStringLiteral("outside")) + tail;
        Registration registration = f.registration(QStringLiteral("outside/registered"));
        // For a transfer, only the named side gets the damaged path; the other side stays a valid
        // folder so that the damage alone is tested.
        if (OperationCode(code) == OperationCode::TR) {
            registration.source =
                damaged == QStringLiteral("source") ? bad : f.folder(QStringLiteral("outside/registered"));
            registration.folder = damaged == QStringLiteral("destination") ? bad : f.folder(QStringLiteral("dest"));
            registration.keywords = QStringLiteral("*");
            registration.extensions = QStringLiteral("*");
        } else {
            registration.folder = bad;
        }
        f.queuer.queueRegistration(OperationCode(code), registration);
        QVERIFY(f.queue.isEmpty());
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("S_SetSyoriList")});
    }

    void listingFailureKeepsWhatWasQueued_data() {
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QString>("label");
        // Failing to list A keeps only A's own entry and logs S_SetSyoriList. Failing on A/B keeps
        // A and B, never reaches C, and logs S_SetSyoriList_Sub.
        QTest::newRow("registered folder")
            << QStringLiteral("A") << QStringList{QStringLiteral("A/")} << QStringLiteral("S_SetSyoriList");
        QTest::newRow("subfolder") << QStringLiteral("A/B") << QStringList{QStringLiteral("A/"), QStringLiteral("A/B")}
                                   << QStringLiteral("S_SetSyoriList_Sub");
    }
    void listingFailureKeepsWhatWasQueued() {
        QFETCH(QString, unreadable);
        QFETCH(QStringList, queued);
        QFETCH(QString, label);
        Fixture f;
        f.tree.folder(QStringLiteral("A/B/C"));
        f.fileSystem.failListing(f.tree.path(unreadable));
        f.queuer.queueRegistration(OperationCode::WF, f.registration(QStringLiteral("A")));
        QCOMPARE(f.queuedFolders(), queued);
        QCOMPARE(f.errorLabels(), QStringList{label});
    }

    void runNowTakesCommonFoldersAfterTheOwn() {
        Fixture f;
        OperationSettings& wf = f.settings[OperationCode::WF];
        // PATH, PRO and SUB hold one tab-separated field per registration, and parseRegistrations
        // turns them into registrations. WF's empty TRANS gives recycle flag "0" to both its
        // folders, while CM's "1" carries through to c.
        wf.PATH = f.folder(QStringLiteral("w1")) + u'\t' + f.folder(QStringLiteral("w2"));
        wf.PRO = QStringLiteral("0\t0");
        wf.SUB = QStringLiteral("0\t0");  // TRANS stored empty
        OperationSettings& cm = f.settings[OperationCode::CM];
        cm.PATH = f.folder(QStringLiteral("c"));
        cm.PRO = QStringLiteral("0");
        cm.SUB = QStringLiteral("0");
        cm.TRANS = QStringLiteral("1");
        parseRegistrations(f.settings);
        f.queuer.queueAllOf(OperationCode::WF);
        QCOMPARE(f.queuedFolders(), (QStringList{QStringLiteral("w1/"), QStringLiteral("w2/"), QStringLiteral("c/")}));
        QStringList recycle;
        for (const QueueEntry& e : f.queue.entries()) {
            // The CM folder is queued under the WF code, after WF's own two folders.
            QCOMPARE(operationName(e.code), QStringLiteral("重複ファイル削除"));
            recycle.append(std::get<FolderArguments>(e.arguments).recycleFlag);
        }
        QCOMPARE(recycle, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));

        // SZ and TR add nothing, so the size stays 3. EM has no own registrations, so CM's single
        // folder alone adds the fourth entry.
        f.queuer.queueAllOf(OperationCode::SZ);  // no registrations
        f.queuer.queueAllOf(OperationCode::TR);
        QCOMPARE(f.queue.size(), 3);
        f.queuer.queueAllOf(OperationCode::EM);  // CM alone
        QCOMPARE(f.queue.size(), 4);
        QVERIFY(f.errorLabels().isEmpty());
    }

    void deleteKey_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("left");
        // Positions count from 1, with 0 meaning nothing is selected. The head at position 1 and a
        // position past the end delete nothing. Deleting the third entry resets the selection to
        // 0; otherwise the selection is unchanged.
        QTest::newRow("nothing selected")
            << 0 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("head") << 1 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("third") << 3 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("beyond the end") << 4
                                        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    }
    void deleteKey() {
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("c"))});
        queue.setSelectedPosition(selected);
        queue.deleteSelected();
        QCOMPARE(folders(queue), left);
        QCOMPARE(queue.selectedPosition(), left.size() == 3 ? selected : 0);
    }

    void selectionFollowsItsEntry() {
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("c"))});
        // Selecting c at position 3 and removing the head moves the selection to 2, still on c.
        // Then selecting the head itself and removing it leaves no selection.
        queue.setSelectedPosition(3);
        queue.removeHead();
        QCOMPARE(queue.selectedPosition(), 2);
        QCOMPARE(queue.entries().at(1).folder(), QStringLiteral("c"));
        queue.setSelectedPosition(1);
        queue.removeHead();
        QCOMPARE(queue.selectedPosition(), 0);
    }

    void clearKeepsTheRunningHead() {
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b"))});
        queue.markHeadRunning();
        // clear(true) keeps a running head and its displayed state. clear(false) removes it as
        // well, after which head() throws KolvexError.
        queue.clear(true);
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue.index(0, QueueModel::StateColumn).data().toString(), QStringLiteral("実行中"));
        queue.clear(false);
        QVERIFY(queue.isEmpty());
        QVERIFY_THROWS_EXCEPTION(KolvexError, queue.head());
    }
};

QTEST_GUILESS_MAIN(QueueTest)
#include "tst_queue.moc"
