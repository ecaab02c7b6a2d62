// The folders no deleting registration may name, compared in their resolved form.
#include "platform/ProtectedFolders.h"
#include "support/TempTree.h"

#include <QDir>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

// One tree serves the whole case. HOME points into it, a user folder sits below it, and links lead
// to the root, to /usr and to the home folder.
class ProtectedFoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void folders_data();
    void folders();

private:
    // Lives as long as the test object, so the links and folders stay for every row.
    TempTree m_tree;
    QString m_home;
    QString m_user;
};

// folders_data reads m_home, m_user and paths in the tree, so it relies on QtTest running this
// before any data function.
void ProtectedFoldersTest::initTestCase() {
    m_home = m_tree.folder(QStringLiteral("home"));
    m_user = m_tree.folder(QStringLiteral("home/.local/share/kolvex/me"));
    // The home folder is protected by its value in HOME, as the home rows below show.
    qputenv("HOME", m_home.toUtf8());
    m_tree.symlink(QStringLiteral("toRoot"), QStringLiteral("/"));
    m_tree.symlink(QStringLiteral("toHome"), m_home);
    // The link target ends in a slash; the link must still resolve to /usr.
    m_tree.symlink(QStringLiteral("toUsr"), QStringLiteral("/usr/"));
    // Made so that the detour row's work/.. and the row below home name a folder that exists.
    m_tree.folder(QStringLiteral("home/work"));
}

void ProtectedFoldersTest::folders_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("isProtected");
    for (const QString& system :
         {QStringLiteral("/"), QStringLiteral("/usr"), QStringLiteral("/etc"), QStringLiteral("/bin"),
          QStringLiteral("/boot"), QStringLiteral("/lib"), QStringLiteral("/lib64"), QStringLiteral("/libx32"),
          QStringLiteral("/opt"), QStringLiteral("/sbin"), QStringLiteral("/var"), QStringLiteral("/srv"),
          QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run")}) {
        QTest::newRow(qPrintable(system)) << system << true;
        // The root with a slash would be a second / row, so only other folders also get a slash
        // form.
        if (system != u"/")
            QTest::newRow(qPrintable(system + u'/')) << system + u'/' << true;
    }
    QTest::newRow("parent parts") << QStringLiteral("/usr/../usr/") << true;
    QTest::newRow("dot parts") << QStringLiteral("/./etc/.") << true;
    QTest::newRow("double slashes") << QStringLiteral("//var//") << true;
    QTest::newRow("link to the root") << m_tree.path(QStringLiteral("toRoot/")) << true;
    QTest::newRow("link to /usr") << m_tree.path(QStringLiteral("toUsr")) << true;
    QTest::newRow("home") << m_home << true;
    QTest::newRow("home with slash") << m_home + u'/' << true;
    QTest::newRow("link to home") << m_tree.path(QStringLiteral("toHome/")) << true;
    // Resolves to the home folder itself, so it is protected.
    QTest::newRow("home by a detour") << m_home + QStringLiteral("/work/..") << true;
    QTest::newRow("user folder") << m_user + u'/' << true;
    // Only the listed folders themselves are protected; folders below them are not.
    QTest::newRow("below /usr") << QStringLiteral("/usr/local/") << false;
    QTest::newRow("below /var") << QStringLiteral("/var/tmp/") << false;
    QTest::newRow("below home") << m_home + QStringLiteral("/work/") << false;
    QTest::newRow("below the user folder") << m_user + QStringLiteral("/sub/") << false;
    // A folder above home is not protected either.
    QTest::newRow("above home") << m_tree.root() << false;
    QTest::newRow("a folder that does not exist") << QStringLiteral("/nowhere/at/all/") << false;
    QTest::newRow("a relative path") << QStringLiteral("usr") << false;
}

void ProtectedFoldersTest::folders() {
    QFETCH(QString, folder);
    QFETCH(bool, isProtected);
    // The user folder is passed in, not read from the environment.
    QCOMPARE(isProtectedFolder(folder, m_user), isProtected);
}

QTEST_GUILESS_MAIN(ProtectedFoldersTest)
#include "tst_protectedfolders.moc"
