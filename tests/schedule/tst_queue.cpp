#include "schedule/Queuer.h"
#include "support/ContextFixture.h"

#include "platform/NativeNames.h"
#include "platform/PathNames.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

const QString kBlank(1, u' ');

struct Fixture : ContextFixture {
    QueueModel queue;
    Queuer queuer{queue, context};

    QString folder(const QString& name) const { return withTrailingSlash(tree.folder(name)); }

    // One registration of a deleting code on a folder of the tree.
    RegistrationLists lists(const QString& folderName, const QString& sub = QStringLiteral("1")) const {
        RegistrationLists l;
        l.folder = {folder(folderName)};
        l.sub = {sub};
        l.pro = {QStringLiteral("0")};
        l.trans = {QStringLiteral("1")};
        l.size = {QStringLiteral("100")};
        l.uni = {QStringLiteral("MByte")};
        l.jub = {QStringLiteral("以上")};
        l.date = {QString()};
        return l;
    }

    // The queued folders, relative to the tree.
    QStringList queuedFolders() const {
        QStringList paths;
        for (const QueueEntry& e : queue.entries())
            paths.append(e.shownPath().mid(tree.root().size() + 1));
        return paths;
    }
};

QueueEntry entry(const QString& name) { return {QString(), name, waitingState(), QString(), {name}}; }

}  // namespace

class QueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        f.settings.system.SYS_SUB = limit;
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), f.lists(QStringLiteral("A")), 0);
        QCOMPARE(f.queuedFolders(), queued);
        QCOMPARE(f.errorLabels().isEmpty(), limit != QStringLiteral("abc"));
    }

    void depthFirstAndWithoutLinks() {
        Fixture f;
        f.tree.folder(QStringLiteral("A/B/C"));
        f.tree.symlink(QStringLiteral("A/B/loop"), f.tree.path(QStringLiteral("A")));
        f.tree.symlink(QStringLiteral("A/elsewhere"), f.tree.folder(QStringLiteral("X")));
        f.queuer.S_SetSyoriList(operationName(OperationCode::EM), f.lists(QStringLiteral("A")), 0);
        QCOMPARE(f.queuedFolders(), (QStringList{QStringLiteral("A/"), QStringLiteral("A/B"), QStringLiteral("A/B/C")}));
    }

    void withoutSubfoldersFlag() {
        Fixture f;
        f.tree.folder(QStringLiteral("A/B"));
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), f.lists(QStringLiteral("A"), QStringLiteral("0")), 0);
        QCOMPARE(f.queuedFolders(), QStringList{QStringLiteral("A/")});
    }

    void inactiveOrMissingQueuesNothing() {
        Fixture f;
        RegistrationLists inactive = f.lists(QStringLiteral("A"));
        inactive.pro = {QStringLiteral("1")};
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), inactive, 0);
        RegistrationLists missing = f.lists(QStringLiteral("B"));
        missing.folder = {f.tree.path(QStringLiteral("gone/"))};
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), missing, 0);
        QVERIFY(f.queue.isEmpty());
        QVERIFY(f.errorLabels().isEmpty());
    }

    void entryTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("infos");  // registration, then its subfolder
        QTest::addColumn<QStringList>("values");
        QTest::newRow("WF") << int(OperationCode::WF) << QString()
                            << QStringList{QStringLiteral("フォルダ：data"), QStringLiteral("フォルダ：sub")}
                            << QStringList{QStringLiteral("1"), kBlank, kBlank, kBlank};
        QTest::newRow("SZ") << int(OperationCode::SZ) << QString()
                            << QStringList{QStringLiteral("100MByte以上"), QStringLiteral("100MByte以上")}
                            << QStringList{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("MByte"), QStringLiteral("以上")};
        QTest::newRow("PK without age") << int(OperationCode::PK) << QString()
                                        << QStringList{QStringLiteral("削除日付：0"), QStringLiteral("削除日付：0")}
                                        << QStringList{QStringLiteral("1"), QString(), kBlank, kBlank};
        QTest::newRow("PK with age") << int(OperationCode::PK) << QStringLiteral("7")
                                     << QStringList{QStringLiteral("削除日付：7"), QStringLiteral("削除日付：7")}
                                     << QStringList{QStringLiteral("1"), QStringLiteral("7"), kBlank, kBlank};
    }
    void entryTexts() {
        QFETCH(int, code);
        QFETCH(QString, date);
        QFETCH(QStringList, infos);
        QFETCH(QStringList, values);
        Fixture f;
        f.clock.set(QDateTime(QDate(2026, 12, 1), QTime(9, 8, 7)));
        f.tree.folder(QStringLiteral("data/sub"));
        RegistrationLists lists = f.lists(QStringLiteral("data"));
        lists.date = {date};
        const QString name = operationName(OperationCode(code));
        f.queuer.S_SetSyoriList(name, lists, 0);
        QCOMPARE(f.queue.size(), 2);
        const QueueEntry& top = f.queue.entries().at(0);
        QCOMPARE(top.pendingRow(), QStringList({QStringLiteral("2026/12/01 09:08:07"), name, waitingState(), f.folder(QStringLiteral("data"))}) + values);
        QCOMPARE(f.queue.index(0, QueueModel::StateColumn).data().toString(), QStringLiteral("処理待ち"));
        QCOMPARE(f.queue.index(0, QueueModel::PathColumn).data().toString(), f.folder(QStringLiteral("data")));
        QCOMPARE((QStringList{top.info, f.queue.entries().at(1).info}), infos);
        QCOMPARE(f.queue.entries().at(1).values.first(), f.tree.path(QStringLiteral("data/sub")));
    }

    // The entry keeps the bytes of the subfolder's name to act on, and shows them readably.
    void subfolderNamedInBytesIsQueuedAsItself() {
        Fixture f;
        f.tree.folder(QStringLiteral("A"));
        QVERIFY(f.tree.rawFolder("A/s\xff"));
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), f.lists(QStringLiteral("A")), 0);
        QCOMPARE(f.queue.size(), 2);
        const QueueEntry& sub = f.queue.entries().at(1);
        QCOMPARE(toNativeName(sub.values.first()), f.tree.rawPath("A/s\xff"));
        const QString shown = QStringLiteral("s") + QChar(0xFFFD);
        QCOMPARE(f.queue.index(1, QueueModel::InfoColumn).data().toString(), QStringLiteral("フォルダ：") + shown);
        QCOMPARE(f.queue.index(1, QueueModel::PathColumn).data().toString(), f.tree.path(QStringLiteral("A/")) + shown);
    }

    void transferIsQueuedOnceWhenItsSourceExists() {
        Fixture f;
        f.tree.folder(QStringLiteral("src/sub"));
        RegistrationLists lists;
        lists.folder = {f.tree.path(QStringLiteral("dest/"))};  // need not exist
        lists.source = {f.folder(QStringLiteral("src"))};
        lists.key = {QStringLiteral("a,b")};
        lists.type = {QStringLiteral("*")};
        lists.pro = {QStringLiteral("0")};
        lists.sub = {QStringLiteral("1")};
        f.queuer.S_SetSyoriList(operationName(OperationCode::TR), lists, 0);
        QCOMPARE(f.queue.size(), 1);
        QCOMPARE(f.queue.entries().first().info, QStringLiteral("キーワード：a,b"));
        QCOMPARE(f.queue.entries().first().values,
                 (QStringList{lists.folder.first(), lists.source.first(), QStringLiteral("a,b"), QStringLiteral("*"), kBlank}));
        lists.source = {f.tree.path(QStringLiteral("nosource/"))};
        f.queuer.S_SetSyoriList(operationName(OperationCode::TR), lists, 0);
        QCOMPARE(f.queue.size(), 1);
    }

    void listingFailureKeepsWhatWasQueued_data() {
        QTest::addColumn<QString>("unreadable");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QString>("label");
        QTest::newRow("registered folder") << QStringLiteral("A") << QStringList{QStringLiteral("A/")} << QStringLiteral("S_SetSyoriList");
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
        f.queuer.S_SetSyoriList(operationName(OperationCode::WF), f.lists(QStringLiteral("A")), 0);
        QCOMPARE(f.queuedFolders(), queued);
        QCOMPARE(f.errorLabels(), QStringList{label});
    }

    void runNowTakesCommonFoldersAfterTheOwn() {
        Fixture f;
        OperationSettings& wf = f.settings[OperationCode::WF];
        wf.PATH = f.folder(QStringLiteral("w1")) + u'\t' + f.folder(QStringLiteral("w2"));
        wf.PRO = QStringLiteral("0\t0");
        wf.SUB = QStringLiteral("0\t0");  // TRANS stored empty
        OperationSettings& cm = f.settings[OperationCode::CM];
        cm.PATH = f.folder(QStringLiteral("c"));
        cm.PRO = QStringLiteral("0");
        cm.SUB = QStringLiteral("0");
        cm.TRANS = QStringLiteral("1");
        f.queuer.S_SetList(operationName(OperationCode::WF));
        QCOMPARE(f.queuedFolders(), (QStringList{QStringLiteral("w1/"), QStringLiteral("w2/"), QStringLiteral("c/")}));
        QStringList recycle;
        for (const QueueEntry& e : f.queue.entries()) {
            QCOMPARE(e.name, QStringLiteral("重複ファイル削除"));
            recycle.append(e.values.at(1));
        }
        QCOMPARE(recycle, (QStringList{QString(), QString(), QStringLiteral("1")}));

        f.queuer.S_SetList(operationName(OperationCode::SZ));  // no registrations
        f.queuer.S_SetList(operationName(OperationCode::TR));
        QCOMPARE(f.queue.size(), 3);
        f.queuer.S_SetList(operationName(OperationCode::EM));  // CM alone
        QCOMPARE(f.queue.size(), 4);
        QVERIFY(f.errorLabels().isEmpty());
    }

    void deleteKey_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("nothing selected") << 0 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("head") << 1 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("third") << 3 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("beyond the end") << 4 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    }
    void deleteKey() {
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("c"))});
        queue.setSelectedQueueIndex(selected);
        queue.deleteSelected();
        QStringList names;
        for (const QueueEntry& e : queue.entries())
            names.append(e.name);
        QCOMPARE(names, left);
        QCOMPARE(queue.SelectedQueueIndex(), left.size() == 3 ? selected : 0);
    }

    void selectionFollowsItsEntry() {
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b")), entry(QStringLiteral("c"))});
        queue.setSelectedQueueIndex(3);
        queue.removeHead();
        QCOMPARE(queue.SelectedQueueIndex(), 2);
        QCOMPARE(queue.entries().at(1).name, QStringLiteral("c"));
        queue.setSelectedQueueIndex(1);
        queue.removeHead();
        QCOMPARE(queue.SelectedQueueIndex(), 0);
    }

    void clearKeepsTheRunningHead() {
        QueueModel queue;
        queue.append({entry(QStringLiteral("a")), entry(QStringLiteral("b"))});
        queue.markHeadRunning();
        queue.clear(true);
        QCOMPARE(queue.size(), 1);
        QCOMPARE(queue.head().state, QStringLiteral("実行中"));
        queue.clear(false);
        QVERIFY(queue.isEmpty());
        QVERIFY_THROWS_EXCEPTION(KolvexError, queue.head());
    }
};

QTEST_GUILESS_MAIN(QueueTest)
#include "tst_queue.moc"
