/*
 * Checks three writing helpers on a real temporary tree. writeFileAtomically replaces a file's
 * content but keeps its permission bits. When the path is a symbolic link it writes the link's
 * target and leaves the link in place, with nothing else left beside the target. appendToFile
 * creates the file on first use and adds each chunk at its end, but fails when the file's folder
 * is missing. createFileWith writes only a file that does not exist yet.
 */
#include "platform/FileWriting.h"
#include "support/TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kolvex;

// What a replacing write keeps of the file it replaces, and the all-or-nothing forms of
// appending and creating. (A full disk is met in the app tests, on a real small file system.)
class FileWritingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replaceKeepsTheModeOfTheOldFile_data();
    void replaceKeepsTheModeOfTheOldFile();
    void replaceThroughALinkWritesItsTarget();
    void appendAddsToTheEnd();
    void createRefusesAnExistingFile();
};

void FileWritingTest::replaceKeepsTheModeOfTheOldFile_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("shared") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void FileWritingTest::replaceKeepsTheModeOfTheOldFile() {
    QFETCH(int, mode);
    test::TempTree tree;
    const QString path = tree.file(QStringLiteral("Kolvex.ini"), "old");
    QVERIFY(QFile::setPermissions(path, QFile::Permissions(mode)));
    QVERIFY(writeFileAtomically(path, "new"));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), QByteArray("new"));
    // The User bits describe the running user's access rather than the stored mode, so they are
    // masked out before the comparison.
    QCOMPARE(int(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)), mode);
}

void FileWritingTest::replaceThroughALinkWritesItsTarget() {
    test::TempTree tree;
    tree.file(QStringLiteral("kept/Kolvex.ini"), "old");
    tree.symlink(QStringLiteral("Kolvex.ini"), tree.path(QStringLiteral("kept/Kolvex.ini")));
    QVERIFY(writeFileAtomically(tree.path(QStringLiteral("Kolvex.ini")), "new"));
    QVERIFY(QFileInfo(tree.path(QStringLiteral("Kolvex.ini"))).isSymLink());
    QCOMPARE(tree.read(QStringLiteral("kept/Kolvex.ini")), QByteArray("new"));
    // Only the target is left in kept: nothing written on the way to it remains beside it.
    QCOMPARE(tree.names(QStringLiteral("kept")), QStringList{QStringLiteral("Kolvex.ini")});
}

void FileWritingTest::appendAddsToTheEnd() {
    test::TempTree tree;
    const QString path = tree.path(QStringLiteral("ErrorLog.txt"));
    QVERIFY(appendToFile(path, "one\r\n"));
    QVERIFY(appendToFile(path, "two\r\n"));
    QCOMPARE(tree.read(QStringLiteral("ErrorLog.txt")), QByteArray("one\r\ntwo\r\n"));
    // The missing folder is not created, so the append fails.
    QVERIFY(!appendToFile(tree.path(QStringLiteral("missing/ErrorLog.txt")), "x"));
}

void FileWritingTest::createRefusesAnExistingFile() {
    test::TempTree tree;
    const QString path = tree.path(QStringLiteral("Kolvex.ini"));
    QVERIFY(createFileWith(path, "[Kolvex]\r\n"));
    // A second create fails and leaves the first content untouched.
    QVERIFY(!createFileWith(path, "other"));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), QByteArray("[Kolvex]\r\n"));
}

QTEST_GUILESS_MAIN(FileWritingTest)
#include "tst_filewriting.moc"
