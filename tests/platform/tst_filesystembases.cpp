// The two bases of file-system services that wrap another: one passes every call on, the other
// passes only the queries and refuses every change.
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QTest>

using namespace kolvex;

namespace {

// Records each call by name and does nothing; every call succeeds.
class RecordingFileSystem final : public FileSystem {
public:
    bool folderExists(const QString&) const override { return note(u"folderExists"); }
    bool fileExists(const QString&) const override { return note(u"fileExists"); }
    std::optional<QList<DirEntry>> listFiles(const QString&) const override { return note(u"listFiles"), QList<DirEntry>(); }
    std::optional<QList<DirEntry>> listFolders(const QString&) const override {
        return note(u"listFolders"), QList<DirEntry>();
    }
    std::unique_ptr<QIODevice> openForReading(const QString&) const override {
        return note(u"openForReading"), std::make_unique<QBuffer>();
    }
    bool deleteFile(const QString&) override { return note(u"deleteFile"); }
    bool deleteFolder(const QString&) override { return note(u"deleteFolder"); }
    bool removeEmptyFolder(const QString&) override { return note(u"removeEmptyFolder"); }
    std::unique_ptr<OpenFolder> openFolder(const QString& folder) const override {
        return note(u"openFolder"), std::make_unique<OpenFolder>(folder);
    }
    bool deleteFileIn(const OpenFolder&, const QString&) override { return note(u"deleteFileIn"); }
    bool moveToTrash(const QString&) override { return note(u"moveToTrash"); }
    bool createFolder(const QString&) override { return note(u"createFolder"); }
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

const QStringList kQueries{QStringLiteral("folderExists"), QStringLiteral("fileExists"),  QStringLiteral("listFiles"),
                           QStringLiteral("listFolders"),  QStringLiteral("openForReading"), QStringLiteral("freeSpace"),
                           QStringLiteral("volumeOf")};
const QStringList kChanges{QStringLiteral("deleteFile"),  QStringLiteral("deleteFolder"), QStringLiteral("removeEmptyFolder"),
                           QStringLiteral("openFolder"),  QStringLiteral("deleteFileIn"), QStringLiteral("moveToTrash"),
                           QStringLiteral("createFolder"), QStringLiteral("moveFile"),    QStringLiteral("moveFolder")};

// Makes every call of the service once, queries first; the results of the changing calls, in order.
QList<bool> callEverything(FileSystem& fs) {
    const QString p = QStringLiteral("/x");
    fs.folderExists(p);
    fs.fileExists(p);
    fs.listFiles(p);
    fs.listFolders(p);
    fs.openForReading(p);
    fs.freeSpace(p);
    fs.volumeOf(p);
    QList<bool> changed{fs.deleteFile(p), fs.deleteFolder(p), fs.removeEmptyFolder(p)};
    const auto open = fs.openFolder(p);
    changed << fs.deleteFileIn(*open, QStringLiteral("n")) << fs.moveToTrash(p) << fs.createFolder(p)
            << fs.moveFile(p, p) << fs.moveFolder(p, p);
    return changed;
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
    QCOMPARE(inner.calls, kQueries + kChanges);
    QVERIFY(!changed.contains(false));
}

void FileSystemBasesTest::queryOnlyRefusesEveryChange() {
    RecordingFileSystem inner;
    QueryOnlyFileSystem queryOnly(inner);
    const QList<bool> changed = callEverything(queryOnly);
    QCOMPARE(inner.calls, kQueries);
    QCOMPARE(changed, QList<bool>(8, false));
}

QTEST_GUILESS_MAIN(FileSystemBasesTest)
#include "tst_filesystembases.moc"
