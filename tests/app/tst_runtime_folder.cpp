/*
 * Tests userRuntimeFolder, which yields a folder for the lock and socket only when no other user
 * can reach it. When XDG_RUNTIME_DIR is set, it is returned as given. Otherwise the candidate is
 * kolvex-<uid> under TMPDIR: it is made with mode 0700 if missing, and refused if it is open to
 * others, owned by someone else, a link or a file. init points TMPDIR at a fresh tree before each
 * test, and cleanup clears both variables afterwards.
 */
#include "app/RuntimeFolder.h"
#include "support/TempTree.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <memory>

using namespace kolvex;

namespace {

// Lays out what stands at <temp>/kolvex-<uid> before the look-up.
using Layout = std::function<void(const test::TempTree&, const QString& name)>;

// Encodes the path in the local 8-bit form that the POSIX calls below take.
QByteArray native(const test::TempTree& tree, const QString& name) {
    return QFile::encodeName(tree.path(name));
}

}  // namespace

// Registering the std::function type lets QTest carry it as a data column.
Q_DECLARE_METATYPE(Layout)

// The runtime folder is the user's own or none: its names (the lock, the socket) must be out of
// other users' reach.
class RuntimeFolderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a temporary folder of its own as TMPDIR.
    void init() {
        // Assigning a new tree destroys the previous test's tree.
        m_tree = std::make_unique<test::TempTree>();
        // Cleared so that the TMPDIR fallback is taken unless a test sets the variable itself.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_tree->root()));
    }
    void cleanup() {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMPDIR");
    }
    void runtimeDirectoryIsTakenWhenSet();
    void ownFolderInTheTemporaryFolder_data();
    void ownFolderInTheTemporaryFolder();

private:
    std::unique_ptr<test::TempTree> m_tree;
};

void RuntimeFolderTest::runtimeDirectoryIsTakenWhenSet() {
    const QString runtime = m_tree->folder(QStringLiteral("run"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCOMPARE(userRuntimeFolder(), std::optional<QString>(runtime));
}

void RuntimeFolderTest::ownFolderInTheTemporaryFolder_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("usable");
    QTest::newRow("missing: made 0700") << Layout([](const test::TempTree&, const QString&) {}) << true;
    QTest::newRow("the user's own, 0700") << Layout([](const test::TempTree& tree, const QString& name) {
        ::mkdir(native(tree, name).constData(), 0700);
    }) << true;
    QTest::newRow("open to others") << Layout([](const test::TempTree& tree, const QString& name) {
        ::mkdir(native(tree, name).constData(), 0700);
        ::chmod(native(tree, name).constData(), 0777);
    }) << false;
    QTest::newRow("another user's") << Layout([](const test::TempTree& tree, const QString& name) {
        ::mkdir(native(tree, name).constData(), 0700);
        [[maybe_unused]] const int owned = ::chown(native(tree, name).constData(), ::getuid() + 1, ::getgid());
    }) << false;
    QTest::newRow("a link to the user's own folder") << Layout([](const test::TempTree& tree, const QString& name) {
        // This folder really is the user's own, yet a link to it is still refused.
        tree.symlink(name, tree.folder(QStringLiteral("elsewhere")));
    }) << false;
    QTest::newRow("a file") << Layout([](const test::TempTree& tree, const QString& name) { tree.file(name); })
                            << false;
}

void RuntimeFolderTest::ownFolderInTheTemporaryFolder() {
    QFETCH(Layout, layout);
    QFETCH(bool, usable);
    // Must match the name userRuntimeFolder looks for under TMPDIR.
    const QString name = QStringLiteral("kolvex-") + QString::number(::getuid());
    layout(*m_tree, name);
    const std::optional<QString> folder = userRuntimeFolder();
    QCOMPARE(folder.has_value(), usable);
    if (!usable)
        return;
    QCOMPARE(*folder, m_tree->path(name));
    struct stat info = {};
    // lstat is used rather than stat, so a link cannot pass as the folder.
    QCOMPARE(::lstat(QFile::encodeName(*folder).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    // Masking with 07777 includes the setuid, setgid and sticky bits, so only a plain 0700 passes.
    QCOMPARE(info.st_mode & 07777, mode_t(0700));
}

QTEST_MAIN(RuntimeFolderTest)
#include "tst_runtime_folder.moc"
