// The two bases of file-system services that wrap another: one passes every call on, the other
// passes only the queries and refuses every change.
#include "platform/FileSystem.h"

#include <QTest>

using namespace kolvex;

namespace {

class NoBytes final : public ReadableFile {
public:
    qint64 readAt(qint64, char*, qint64) override { return 0; }
};

// Records each call by name and does nothing; every call succeeds.
class RecordingFileSystem final : public FileSystem {
public:
    bool folderExists(const QString&) const override { return note(u"folderExists"); }
    bool fileExists(const QString&) const override { return note(u"fileExists"); }
    bool walkFolder(const QString&, WalkRequest, const WalkVisitor&) const override { return note(u"walkFolder"); }
    std::unique_ptr<ReadableFile> openForReading(const QString&) const override {
        return note(u"openForReading"), std::make_unique<NoBytes>();
    }
    std::unique_ptr<ReadableFile> openForReadingIn(const OpenFolder&, const QString&) const override {
        return note(u"openForReadingIn"), std::make_unique<NoBytes>();
    }
    int deletionsAtOnce(const OpenFolder&) const override { return 8; }
    bool deleteFile(const QString&) override { return note(u"deleteFile"); }
    bool deleteFolder(const QString&) override { return note(u"deleteFolder"); }
    bool removeEmptyFolder(const QString&) override { return note(u"removeEmptyFolder"); }
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const override {
        return note(u"openFolder"), std::make_unique<OpenFolder>(folder);
    }
    bool deleteFileIn(const OpenFolder&, const QString&) override { return note(u"deleteFileIn"); }
    bool moveToTrash(const QString&) override { return note(u"moveToTrash"); }
    bool createFolder(const QString&) override { return note(u"createFolder"); }
    bool createFile(const QString&, const QByteArray&) override { return note(u"createFile"); }
    bool moveFile(const QString&, const QString&) override { return note(u"moveFile"); }
    bool moveFolder(const QString&, const QString&) override { return note(u"moveFolder"); }
    std::optional<qint64> freeSpace(const QString&) const override { return note(u"freeSpace"), qint64(1); }
    QString volumeOf(const QString&) const override { return note(u"volumeOf"), QStringLiteral("/"); }

    mutable QStringList calls;

private:
    bool note(QStringView call) const {
        calls.append(call.toString());
        return true;
    }
};

const QStringList kQueries{QStringLiteral("folderExists"),   QStringLiteral("fileExists"), QStringLiteral("walkFolder"),
                           QStringLiteral("openForReading"), QStringLiteral("freeSpace"),  QStringLiteral("volumeOf")};
// Holding a folder open and reading a file by name in it change nothing either.
const QStringList kHeldOpen{QStringLiteral("openFolder"), QStringLiteral("openForReadingIn")};
const QStringList kChanges{
    QStringLiteral("deleteFile"),   QStringLiteral("deleteFolder"), QStringLiteral("removeEmptyFolder"),
    QStringLiteral("deleteFileIn"), QStringLiteral("moveToTrash"),  QStringLiteral("createFolder"),
    QStringLiteral("createFile"),   QStringLiteral("moveFile"),     QStringLiteral("moveFolder")};

// Makes every call of the service once, queries first; the results of the changing calls, in order.
QList<bool> callEverything(FileSystem& fs) {
    const QString p = QStringLiteral("/x");
    fs.folderExists(p);
    fs.fileExists(p);
    fs.walkFolder(p, {}, [](const WalkEntry&) { return true; });
    fs.openForReading(p);
    fs.freeSpace(p);
    fs.volumeOf(p);
    const auto open = fs.openFolder(p);
    fs.openForReadingIn(*open, QStringLiteral("n"));
    return {
        fs.deleteFile(p),   fs.deleteFolder(p), fs.removeEmptyFolder(p), fs.deleteFileIn(*open, QStringLiteral("n")),
        fs.moveToTrash(p),  fs.createFolder(p), fs.createFile(p, "x"),   fs.moveFile(p, p),
        fs.moveFolder(p, p)};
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
    const QList<bool> changed = callEverything(forwarding);
    QCOMPARE(inner.calls, kQueries + kHeldOpen + kChanges);
    QVERIFY(!changed.contains(false));
    // Whether deletions may run on several threads at once is the wrapper's own to say.
    QCOMPARE(forwarding.deletionsAtOnce(OpenFolder(QStringLiteral("/x"))), 1);
}

void FileSystemBasesTest::queryOnlyRefusesEveryChange() {
    RecordingFileSystem inner;
    QueryOnlyFileSystem queryOnly(inner);
    const QList<bool> changed = callEverything(queryOnly);
    QCOMPARE(inner.calls, kQueries + kHeldOpen);
    QCOMPARE(changed, QList<bool>(9, false));
    QCOMPARE(queryOnly.deletionsAtOnce(OpenFolder(QStringLiteral("/x"))), 1);
}

QTEST_GUILESS_MAIN(FileSystemBasesTest)
#include "tst_filesystembases.moc"
