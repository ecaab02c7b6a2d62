// The two bases of file-system services that wrap another: one passes every call on, the other
// passes only the queries and refuses every change.
#include "platform/FileSystem.h"

#include <QTest>

using namespace kolvex;

namespace {

// Gives zero bytes for every read; the recorder hands it out for both ways of opening a file.
class NoBytes final : public ReadableFile {
public:
    qint64 readAt(qint64, char*, qint64) override { return 0; }
};

// Records each call by name and does nothing; every call succeeds.
class RecordingFileSystem final : public FileSystem {
public:
    // Each query records its name and reports success.
    bool folderExists(const QString&) const override { return note(u"folderExists"); }
    bool fileExists(const QString&) const override { return note(u"fileExists"); }
    bool walkFolder(const QString&, WalkRequest, const WalkVisitor&) const override { return note(u"walkFolder"); }
    std::unique_ptr<ReadableFile> openForReading(const QString&) const override {
        // The comma operator records the call before the file is made and returned.
        return note(u"openForReading"), std::make_unique<NoBytes>();
    }
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const override {
        return note(u"openFolder"), std::make_unique<OpenFolder>(folder);
    }
    std::unique_ptr<OpenFolder> openFolderIn(const OpenFolder&, const QString& name) const override {
        return note(u"openFolderIn"), std::make_unique<OpenFolder>(name);
    }
    bool walk(const OpenFolder&, WalkRequest, const WalkVisitor&) const override { return note(u"walk"); }
    std::optional<ItemState> stateIn(const OpenFolder&, const QString&) const override {
        return note(u"stateIn"), ItemState{};
    }
    std::optional<ItemState> stateOf(const OpenFolder&) const override { return note(u"stateOf"), ItemState{}; }
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder&, QStringView) const override {
        return note(u"openForReadingIn"), std::make_unique<NoBytes>();
    }
    // Answers 8 without recording anything, so the tests can tell a wrapper's own answer of 1 from
    // one passed on from the inner service.
    int deletionsAtOnce(const OpenFolder&) const override { return 8; }
    Acted deleteIn(const OpenFolder&, const QString&, const ItemState&) override { return act(u"deleteIn"); }
    Acted removeEmptyFolderIn(const OpenFolder&, const QString&, const ItemState&) override {
        return act(u"removeEmptyFolderIn");
    }
    Acted removeTreeIn(const OpenFolder&, const QString&, const ItemState&) override { return act(u"removeTreeIn"); }
    Acted trashIn(const OpenFolder&, const QString&, const ItemState&, const QString&, QString*) override {
        return act(u"trashIn");
    }
    Acted moveIn(const OpenFolder&, const QString&, const ItemState&, const OpenFolder&, const QString&) override {
        return act(u"moveIn");
    }
    bool createFolderIn(const OpenFolder&, const QString&) override { return note(u"createFolderIn"); }
    bool createFileIn(const OpenFolder&, const QString&, const QByteArray&) override { return note(u"createFileIn"); }
    std::optional<qint64> freeSpace(const QString&) const override { return note(u"freeSpace"), qint64(1); }
    QString volumeOf(const QString&) const override { return note(u"volumeOf"), QStringLiteral("/"); }

    // Mutable so that the const queries can record too; the entries are in the order the calls
    // arrived.
    mutable QStringList calls;

private:
    // Returns true so that every bool call succeeds; calls with optional or pointer results build
    // their own value after noting.
    bool note(QStringView call) const {
        calls.append(call.toString());
        return true;
    }
    // Records the call and reports it done.
    Acted act(QStringView call) const { return note(call), Acted::Done; }
};

// The six path queries, in the order callEverything makes them.
const QStringList kQueries{QStringLiteral("folderExists"),   QStringLiteral("fileExists"), QStringLiteral("walkFolder"),
                           QStringLiteral("openForReading"), QStringLiteral("freeSpace"),  QStringLiteral("volumeOf")};
// Holding folders open and reading through them change nothing either.
const QStringList kHeldOpen{QStringLiteral("openFolder"), QStringLiteral("openFolderIn"),
                            QStringLiteral("walk"),       QStringLiteral("stateIn"),
                            QStringLiteral("stateOf"),    QStringLiteral("openForReadingIn")};
// The seven changing calls, in callEverything's order; its size is also the number of results
// callEverything returns.
const QStringList kChanges{QStringLiteral("deleteIn"),     QStringLiteral("removeEmptyFolderIn"),
                           QStringLiteral("removeTreeIn"), QStringLiteral("trashIn"),
                           QStringLiteral("moveIn"),       QStringLiteral("createFolderIn"),
                           QStringLiteral("createFileIn")};

// Makes every call of the service once, queries first; whether each changing call succeeded, in order.
QList<bool> callEverything(FileSystem& fs) {
    // The recorder never looks at these paths and names.
    const QString p = QStringLiteral("/x");
    const QString n = QStringLiteral("n");
    fs.folderExists(p);
    fs.fileExists(p);
    fs.walkFolder(p, {}, [](const WalkEntry&) { return true; });
    fs.openForReading(p);
    fs.freeSpace(p);
    fs.volumeOf(p);
    // The folder comes from the service under test and is dereferenced below without a check; the
    // recorder always returns one, and both wrappers pass this call on, as kHeldOpen shows.
    const auto open = fs.openFolder(p);
    fs.openFolderIn(*open, n);
    fs.walk(*open, {}, [](const WalkEntry&) { return true; });
    fs.stateIn(*open, n);
    fs.stateOf(*open);
    fs.openForReadingIn(*open, n);
    // A default state serves as the judged state of every change; the recorder ignores it.
    const ItemState judged;
    // The elements of a braced list are evaluated left to right, so the changes reach the inner
    // service in kChanges order and the results line up with that list.
    return {fs.deleteIn(*open, n, judged) == Acted::Done,
            fs.removeEmptyFolderIn(*open, n, judged) == Acted::Done,
            fs.removeTreeIn(*open, n, judged) == Acted::Done,
            fs.trashIn(*open, n, judged, p) == Acted::Done,
            fs.moveIn(*open, n, judged, *open, n) == Acted::Done,
            fs.createFolderIn(*open, n),
            fs.createFileIn(*open, n, "x")};
}

}  // namespace

class FileSystemBasesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void forwardingPassesEveryCallOn();
    void queryOnlyRefusesEveryChange();
};

// A service built on it that changes a few calls keeps the inner service's behaviour for all
// others, the folder held open and the deletion by name included.
void FileSystemBasesTest::forwardingPassesEveryCallOn() {
    RecordingFileSystem inner;
    ForwardingFileSystem forwarding(inner);
    // Every call goes through the wrapper only; inner.calls shows what reached the recorder behind
    // it.
    const QList<bool> changed = callEverything(forwarding);
    // Every call arrives exactly once and in the order it was made: path queries, then the calls
    // through the open folder, then the changes.
    QCOMPARE(inner.calls, kQueries + kHeldOpen + kChanges);
    QVERIFY(!changed.contains(false));
    // Whether deletions may run on several threads at once is the wrapper's own to say.
    QCOMPARE(forwarding.deletionsAtOnce(OpenFolder(QStringLiteral("/x"))), 1);
}

// The calls through a held-open folder only read, so they are passed on. Every change is refused
// without reaching the inner service and reports false or a result other than Done.
void FileSystemBasesTest::queryOnlyRefusesEveryChange() {
    RecordingFileSystem inner;
    QueryOnlyFileSystem queryOnly(inner);
    const QList<bool> changed = callEverything(queryOnly);
    QCOMPARE(inner.calls, kQueries + kHeldOpen);
    QCOMPARE(changed, QList<bool>(kChanges.size(), false));
    // Again 1, not the inner service's 8.
    QCOMPARE(queryOnly.deletionsAtOnce(OpenFolder(QStringLiteral("/x"))), 1);
}

QTEST_GUILESS_MAIN(FileSystemBasesTest)
#include "tst_filesystembases.moc"
