// What an operation acts on is what it judged: an item that changed between the judging and the
// acting stays, and a folder swapped for a link is never followed, whether the change comes at
// the last moment or while a queued entry waits for its turn.
#include "OperationHarness.h"
#include "operations/Operations.h"
#include "platform/PathNames.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace kolvex;
using namespace kolvex::test;

namespace {

const QByteArray kJudged = "judged";
const QDateTime kLongAgo(QDate(2026, 1, 1), QTime(0, 0));
constexpr QStringView kKeptRow = u"は判定の後に変更されたため、残しました。";

// Lays out, under `folder` of the harness's tree, what makes the code's run act on "victim.dat":
// an old file of six bytes that no list keeps, beside a folder named like it, duplicated by an
// older "keep.dat"; EM's run acts on the empty folder "empty".
void layOut(Harness& h, const QString& folder) {
    h.tree.file(folder + QStringLiteral("/keep.dat"), kJudged, kLongAgo.addDays(-1));
    h.tree.file(folder + QStringLiteral("/victim.dat"), kJudged, kLongAgo);
    h.tree.folder(folder + QStringLiteral("/victim"));
    h.tree.file(folder + QStringLiteral("/victim/inside.txt"), "x");
    h.tree.folder(folder + QStringLiteral("/empty"));
    h.tree.file(QStringLiteral("user/Type.txt"), "txt\r\n");
    h.tree.file(QStringLiteral("user/Del.txt"), "victim.dat\r\n");
}

// The code's run on `folder`, queued below the registered folder `registered` (empty: the folder
// is the registered one).
void run(Harness& h, const QString& code, const QString& folder, const QString& recycleFlag,
         const QString& registered = {}, const ItemState& queued = {}) {
    OperationContext context = h.context();
    context.registeredFolder = registered;
    context.queuedFolder = queued;
    const QString& target = withTrailingSlash(folder);
    if (code == u"WF")
        S_DeleteDuplicateFiles(context, target, recycleFlag);
    else if (code == u"FF")
        S_DeleteSameNameFiles(context, target, recycleFlag);
    else if (code == u"EM")
        S_DeleteEmptyFolders(context, target, recycleFlag);
    else if (code == u"EX")
        S_DeleteUnlistedTypes(context, target, recycleFlag);
    else if (code == u"BL")
        S_DeleteBlacklistFiles(context, target, recycleFlag);
    else if (code == u"SZ")
        S_DeleteBySize(context, target, QStringLiteral("6"), QStringLiteral("Byte"), QStringLiteral("同一"),
                       recycleFlag);
    else if (code == u"PK")
        S_DeleteBulk(context, target, recycleFlag, QStringLiteral("7"));
    else if (code == u"TR")
        S_TransferFiles(context, h.tree.path(QStringLiteral("dst/")), target, QStringLiteral("victim"),
                        QStringLiteral("dat"));
}

// Every entry below a folder with its content, for comparing before and after.
QStringList snapshot(const QString& folder) {
    QStringList entries;
    const QDir root(folder);
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QString current = pending.takeLast();
        for (const QFileInfo& info :
             QDir(current).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString relative = root.relativeFilePath(info.filePath());
            if (info.isDir() && !info.isSymLink()) {
                entries.append(relative + u'/');
                pending.append(info.filePath());
                continue;
            }
            QFile file(info.filePath());
            entries.append(relative + u'=' + QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : "?"));
        }
    }
    entries.sort();
    return entries;
}

void writeFile(const QString& path, const QByteArray& content, QIODevice::OpenMode mode) {
    QFile file(path);
    QVERIFY(file.open(mode));
    QCOMPARE(file.write(content), content.size());
}

// Moves the folder away and puts a link to "outside" in its place, as another program could.
void swapForLink(const Harness& h, const QString& folder, const QString& movedTo) {
    QVERIFY(QDir().rename(h.tree.path(folder), h.tree.path(movedTo)));
    h.tree.symlink(folder, h.tree.path(QStringLiteral("outside")));
}

bool containsKeptRow(const Harness& h) {
    for (const QString& row : h.rows())
        if (row.contains(kKeptRow))
            return true;
    return false;
}

}  // namespace

class JudgedChangesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void changedItemStays_data();
    void changedItemStays();
    void folderSwappedForLinkAtTheLastMomentIsNotFollowed_data();
    void folderSwappedForLinkAtTheLastMomentIsNotFollowed();
    void queuedSubfolderSwappedForLinkIsNeverEntered_data();
    void queuedSubfolderSwappedForLinkIsNeverEntered();
    void swapByAnotherThreadWhileHeldIsNotFollowed();

private:
    QTemporaryDir m_dataHome;  // the trash of this test
};

void JudgedChangesTest::initTestCase() {
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
}

// The change each row makes to an item at the moment between judging and acting.
void JudgedChangesTest::changedItemStays_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("recycleFlag");
    QTest::addColumn<QString>("changed");  // the item the change is made to
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("actedOn");  // the item at whose moment the change comes
    QTest::addColumn<QString>("stays");    // the item that must still be there
    QTest::addColumn<QByteArray>("content");
    const QString victim = QStringLiteral("victim.dat");
    const QList<std::pair<const char*, QByteArray>> changes{
        {"rewrite", "JUDGED"}, {"replace", "judged"}, {"grow", "judged+more"}};
    for (const char* code : {"WF", "FF", "EX", "SZ", "PK", "BL", "TR"})
        for (const auto& [change, content] : changes)
            QTest::addRow("%s %s", code, change) << QString::fromLatin1(code) << QStringLiteral("0") << victim
                                                 << QString::fromLatin1(change) << victim << victim << content;
    QTest::newRow("PK to the trash rewrite") << QStringLiteral("PK") << QStringLiteral("1") << victim
                                             << QStringLiteral("rewrite") << victim << victim << QByteArray("JUDGED");
    QTest::newRow("EX to the trash replace") << QStringLiteral("EX") << QStringLiteral("1") << victim
                                             << QStringLiteral("replace") << victim << victim << kJudged;
    // The copy kept must still be as compared when its duplicate goes: otherwise the duplicate
    // may hold the last copy of the content.
    const QString keep = QStringLiteral("keep.dat");
    QTest::newRow("WF kept copy rewritten") << QStringLiteral("WF") << QStringLiteral("0") << keep
                                            << QStringLiteral("rewrite") << keep << victim << kJudged;
    QTest::newRow("WF kept copy deleted")
        << QStringLiteral("WF") << QStringLiteral("0") << keep << QStringLiteral("delete") << keep << victim << kJudged;
    QTest::newRow("WF to the trash, kept copy replaced") << QStringLiteral("WF") << QStringLiteral("1") << keep
                                                         << QStringLiteral("replace") << keep << victim << kJudged;
    const QString saved = QStringLiteral("empty/new.txt");
    QTest::newRow("EM file saved into the empty folder")
        << QStringLiteral("EM") << QStringLiteral("0") << saved << QStringLiteral("create") << QStringLiteral("empty")
        << saved << QByteArray("saved");
}

void JudgedChangesTest::changedItemStays() {
    QFETCH(QString, code);
    QFETCH(QString, recycleFlag);
    QFETCH(QString, changed);
    QFETCH(QString, change);
    QFETCH(QString, actedOn);
    QFETCH(QString, stays);
    QFETCH(QByteArray, content);
    Harness h;
    layOut(h, QStringLiteral("in"));
    const QString changedPath = h.in(changed);
    bool done = false;
    h.faulty.beforeChange = [&](const QString& path) {
        if (done || path != h.in(actedOn))
            return;
        done = true;
        if (change == u"rewrite") {
            writeFile(changedPath, "JUDGED", QIODevice::WriteOnly);
        } else if (change == u"replace") {
            writeFile(changedPath + QStringLiteral(".new"), "judged", QIODevice::WriteOnly);
            QVERIFY(QFile::remove(changedPath));
            QVERIFY(QFile::rename(changedPath + QStringLiteral(".new"), changedPath));
        } else if (change == u"grow") {
            writeFile(changedPath, "+more", QIODevice::Append);
        } else if (change == u"delete") {
            QVERIFY(QFile::remove(changedPath));
        } else {
            writeFile(changedPath, "saved", QIODevice::WriteOnly);
        }
    };
    run(h, code, h.in(), recycleFlag);
    QVERIFY2(done, "the operation never acted on the item");
    QCOMPARE(h.tree.read(QStringLiteral("in/") + stays), content);
    QVERIFY2(containsKeptRow(h), qPrintable(h.rows().join(u'\n')));
    QVERIFY(!h.tree.exists(QStringLiteral("dst/victim.dat")));
    QVERIFY(!QFile::exists(m_dataHome.filePath(QStringLiteral("Trash/files/") + lastPathPart(stays))));
}

void JudgedChangesTest::folderSwappedForLinkAtTheLastMomentIsNotFollowed_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("recycleFlag");
    for (const char* code : {"WF", "FF", "EM", "EX", "SZ", "PK", "BL", "TR"})
        QTest::newRow(code) << QString::fromLatin1(code) << QStringLiteral("0");
    QTest::newRow("PK to the trash") << QStringLiteral("PK") << QStringLiteral("1");
    QTest::newRow("EM to the trash") << QStringLiteral("EM") << QStringLiteral("1");
}

// At the moment of acting, the folder the run judged is moved away and a link to a folder outside
// that holds the same names takes its place: the run acts in the folder it judged, wherever it is
// now, and nothing outside is touched.
void JudgedChangesTest::folderSwappedForLinkAtTheLastMomentIsNotFollowed() {
    QFETCH(QString, code);
    QFETCH(QString, recycleFlag);
    Harness h;
    layOut(h, QStringLiteral("in"));
    layOut(h, QStringLiteral("outside"));
    const QStringList outside = snapshot(h.tree.path(QStringLiteral("outside")));
    bool swapped = false;
    h.faulty.beforeChange = [&](const QString&) {
        if (!std::exchange(swapped, true))
            swapForLink(h, QStringLiteral("in"), QStringLiteral("moved"));
    };
    run(h, code, h.in(), recycleFlag);
    QVERIFY(swapped);
    QCOMPARE(snapshot(h.tree.path(QStringLiteral("outside"))), outside);
    QVERIFY2(!containsKeptRow(h), qPrintable(h.rows().join(u'\n')));
    // The judged item went from where it now is.
    const QString gone = code == u"EM" ? QStringLiteral("moved/empty") : QStringLiteral("moved/victim.dat");
    QVERIFY(!h.tree.exists(gone));
}

void JudgedChangesTest::queuedSubfolderSwappedForLinkIsNeverEntered_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("swap");
    for (const char* code : {"WF", "FF", "EM", "EX", "SZ", "PK", "BL"})
        for (const char* swap : {"none", "link", "folder"})
            QTest::addRow("%s, %s", code, swap) << QString::fromLatin1(code) << QString::fromLatin1(swap);
}

// An entry for in/sub/deeper waits in the queue while in/sub is swapped for a link to a folder
// outside that holds a deeper/ of its own, or while another folder takes the place of deeper: the
// entry finds no folder it was queued for and does nothing.
void JudgedChangesTest::queuedSubfolderSwappedForLinkIsNeverEntered() {
    QFETCH(QString, code);
    QFETCH(QString, swap);
    Harness h;
    layOut(h, QStringLiteral("in/sub/deeper"));
    layOut(h, QStringLiteral("outside/deeper"));
    const std::optional<ItemState> queued =
        h.files.stateIn(*h.open(h.in(QStringLiteral("sub"))), QStringLiteral("deeper"));
    QVERIFY(queued);
    const QStringList outside = snapshot(h.tree.path(QStringLiteral("outside")));
    const QStringList judged = snapshot(h.tree.path(QStringLiteral("in/sub")));
    if (swap == u"link") {
        swapForLink(h, QStringLiteral("in/sub"), QStringLiteral("in/real"));
    } else if (swap == u"folder") {
        QVERIFY(QDir().rename(h.in(QStringLiteral("sub")), h.in(QStringLiteral("real"))));
        layOut(h, QStringLiteral("in/sub/deeper"));
    }
    run(h, code, h.in(QStringLiteral("sub/deeper")), QStringLiteral("0"), h.in(), *queued);
    QCOMPARE(snapshot(h.tree.path(QStringLiteral("outside"))), outside);
    if (swap == u"none") {
        QVERIFY(snapshot(h.tree.path(QStringLiteral("in/sub"))) != judged);
        return;
    }
    QCOMPARE(snapshot(h.tree.path(QStringLiteral("in/real"))), judged);
    if (swap == u"folder")
        QCOMPARE(snapshot(h.tree.path(QStringLiteral("in/sub"))), judged);
    QVERIFY(h.rows().isEmpty());
}

// The same swap made by another thread while the operation waits at its first deletion, on the
// local file system itself.
void JudgedChangesTest::swapByAnotherThreadWhileHeldIsNotFollowed() {
    class HeldAtDeletion final : public ForwardingFileSystem {
    public:
        using ForwardingFileSystem::ForwardingFileSystem;
        Acted deleteIn(const OpenFolder& folder, const QString& name, const ItemState& judged) override {
            if (!m_held) {
                m_held = true;
                reached.release();
                release.acquire();
            }
            return ForwardingFileSystem::deleteIn(folder, name, judged);
        }
        QSemaphore reached;
        QSemaphore release;

    private:
        bool m_held = false;
    };
    Harness h;
    for (int i = 0; i < 20; ++i) {
        h.tree.file(QStringLiteral("in/old%1.log").arg(i), "in", kLongAgo);
        h.tree.file(QStringLiteral("outside/old%1.log").arg(i), "outside", kLongAgo);
    }
    const QStringList outside = snapshot(h.tree.path(QStringLiteral("outside")));
    LocalFileSystem local;
    HeldAtDeletion held(local);
    const OperationContext context{held, h.sink, h.stop, false, false, h.tree.path(QStringLiteral("user")), h.now};
    std::thread worker([&] { S_DeleteBulk(context, h.in(), QStringLiteral("0"), QStringLiteral("7")); });
    QVERIFY(held.reached.tryAcquire(1, 10000));
    swapForLink(h, QStringLiteral("in"), QStringLiteral("moved"));
    held.release.release();
    worker.join();
    QCOMPARE(snapshot(h.tree.path(QStringLiteral("outside"))), outside);
    QVERIFY(h.tree.names(QStringLiteral("moved")).isEmpty());
    QCOMPARE(h.rows(), QStringList{QStringLiteral("20件のファイルを削除しました。|~/in/|0")});
}

QTEST_GUILESS_MAIN(JudgedChangesTest)
#include "tst_judgedchanges.moc"
