// Where the program finds its help and keeps each account's files: beside a portable copy in a
// folder it can write, in the XDG data folder for an installed program or an unwritable folder.
#include "platform/ProgramPlaces.h"
#include "support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace kolvex;

// Each test runs with XDG_DATA_HOME pointing at m_data, so the data folder it expects can be
// written as m_data.path().
class TestProgramPlaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void installedLayout_data();
    void installedLayout();
    void xdgDataHomeFollowsTheEnvironment();
    void unwritableCopyKeepsAccountsInTheDataHome();
    void dataIsFoundBesideOrInstalled_data();
    void dataIsFoundBesideOrInstalled();

private:
    // One folder serves every test, and init points the environment at it again before each test.
    // This matters because xdgDataHomeFollowsTheEnvironment changes and then unsets the variable.
    QTemporaryDir m_data;
};

void TestProgramPlaces::init() {
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void TestProgramPlaces::installedLayout_data() {
    QTest::addColumn<QString>("programFolder");  // inside the tree
    QTest::addColumn<QStringList>("folders");    // made in the tree
    QTest::addColumn<bool>("installed");
    // Installed means a bin folder with a sibling share/kolvex. The later rows show that share
    // without kolvex, or a folder that is not bin, does not count.
    QTest::newRow("<prefix>/bin with <prefix>/share/kolvex")
        << QStringLiteral("usr/bin") << QStringList{QStringLiteral("usr/bin"), QStringLiteral("usr/share/kolvex")}
        << true;
    // A trailing slash on the program folder must not change the result.
    QTest::newRow("given with a trailing slash")
        << QStringLiteral("usr/bin/") << QStringList{QStringLiteral("usr/bin"), QStringLiteral("usr/share/kolvex")}
        << true;
    QTest::newRow("bin without the shared folder")
        << QStringLiteral("usr/bin") << QStringList{QStringLiteral("usr/bin"), QStringLiteral("usr/share")} << false;
    // The folder's own name matters: share/kolvex beside build does not make it an installed
    // program.
    QTest::newRow("a build folder beside a share folder")
        << QStringLiteral("build") << QStringList{QStringLiteral("build"), QStringLiteral("share/kolvex")} << false;
}

void TestProgramPlaces::installedLayout() {
    QFETCH(QString, programFolder);
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    test::TempTree tree;
    // Only the listed folders are made, so each row decides exactly what the layout holds.
    for (const QString& folder : folders) tree.folder(folder);
    const QString program = tree.path(programFolder);
    QCOMPARE(isInstalledProgram(program), installed);
    // The tree is writable: only an installed program leaves it for the data folder.
    QCOMPARE(keepsAccountsBesideProgram(program), !installed);
    QCOMPARE(accountFoldersBase(program),
             installed ? m_data.path() + QStringLiteral("/kolvex") : QDir::cleanPath(tree.path(programFolder)));
}

void TestProgramPlaces::xdgDataHomeFollowsTheEnvironment() {
    QCOMPARE(xdgDataHome(), m_data.path());
    // The relative value gives the same fallback as an unset variable, home plus .local/share.
    qputenv("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    QCOMPARE(xdgDataHome(), QDir::homePath() + QStringLiteral("/.local/share"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(xdgDataHome(), QDir::homePath() + QStringLiteral("/.local/share"));
}

void TestProgramPlaces::unwritableCopyKeepsAccountsInTheDataHome() {
    // Permission bits do not stop root, so the folder would still be writable and the test could
    // not show the fallback.
    if (::geteuid() == 0)
        QSKIP("root writes into any folder; tests/install/ runs the program as nobody for this");
    test::TempTree tree;
    const QString program = tree.folder(QStringLiteral("readonly"));
    // With owner write removed, the program folder cannot be written, so accounts move to the data
    // home.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!keepsAccountsBesideProgram(program));
    QCOMPARE(accountFoldersBase(program), m_data.path() + QStringLiteral("/kolvex"));
    // Gives write permission back so that the tree can delete the folder when it goes.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// translations chooses which lookup the row checks; files are made in the tree, and expected is
// relative to the tree.
void TestProgramPlaces::dataIsFoundBesideOrInstalled_data() {
    QTest::addColumn<bool>("translations");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    const QString beside = QStringLiteral("usr/bin/kolvex.qhc");
    const QString installed = QStringLiteral("usr/share/kolvex/kolvex.qhc");
    QTest::newRow("help beside the executable") << false << QStringList{beside} << beside;
    // When help exists in both places, the copy beside the program is taken.
    QTest::newRow("help beside wins over installed") << false << QStringList{beside, installed} << beside;
    QTest::newRow("help installed") << false << QStringList{installed} << installed;
    // With no file anywhere, the place beside the program is still returned, so the caller can
    // report that path as missing.
    QTest::newRow("help nowhere: the place beside, to be reported missing") << false << QStringList{} << beside;
    const QString besideFolder = QStringLiteral("usr/bin/translations");
    const QString installedFolder = QStringLiteral("usr/share/kolvex/translations");
    const QString qm = QStringLiteral("/kolvex_en.qm");
    // A .qm file in the folder is enough for it to be found, and the folder beside the program
    // wins over the installed one.
    QTest::newRow("translations beside") << true << QStringList{besideFolder + qm, installedFolder + qm}
                                         << besideFolder;
    QTest::newRow("translations installed") << true << QStringList{installedFolder + qm} << installedFolder;
    QTest::newRow("translations nowhere") << true << QStringList{} << besideFolder;
}

void TestProgramPlaces::dataIsFoundBesideOrInstalled() {
    QFETCH(bool, translations);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    test::TempTree tree;
    tree.folder(QStringLiteral("usr/bin"));
    for (const QString& file : files) tree.file(file);
    const QString program = tree.path(QStringLiteral("usr/bin"));
    // The lookup gets the program folder and must return the chosen path inside this tree.
    QCOMPARE(translations ? translationsFolder(program) : helpCollectionFile(program), tree.path(expected));
}

QTEST_GUILESS_MAIN(TestProgramPlaces)
#include "tst_programplaces.moc"
