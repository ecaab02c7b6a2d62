/*
 * Tests wildcard matching of names. wildcardMatches compares a pattern using * and ? with one
 * name, ignoring case. matchInFolder applies a pattern to the entries of a folder opened through
 * LocalFileSystem and returns the hits as files and folders. The table covers keywords,
 * extensions, backtracking, and names with bytes that are not UTF-8. The folder test checks that
 * patterns holding .. or / return only entries inside the folder.
 */
#include "platform/LocalFileSystem.h"
#include "platform/Wildcard.h"
#include "support/TempTree.h"

#include <QTest>

using namespace kolvex;

class WildcardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
    void matchInFolderStaysInsideTheFolder();
};

void WildcardTest::matches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("star matches all") << "*"
                                      << "a.txt" << true;
    QTest::newRow("keyword inside") << "*tmp*"
                                    << "my_tmp_file.log" << true;
    QTest::newRow("case ignored") << "*TMP*"
                                  << "my_tmp_file.log" << true;
    QTest::newRow("japanese keyword") << "*削除*"
                                      << "要削除ファイル.txt" << true;
    QTest::newRow("no match") << "*tmp*"
                              << "readme.md" << false;
    QTest::newRow("question is one char") << "a?c"
                                          << "abc" << true;
    QTest::newRow("question not zero chars") << "a?c"
                                             << "ac" << false;
    // Case is ignored in both directions: an upper-case pattern matches a lower-case name.
    QTest::newRow("extension") << "*.TXT"
                               << "notes.txt" << true;
    QTest::newRow("extension must end") << "*.txt"
                                        << "notes.txt.bak" << false;
    // A trailing .* also matches a name that has no dot at all.
    QTest::newRow("dot star matches dotless") << "report.*"
                                              << "report" << true;
    QTest::newRow("dot star matches any extension") << "report.*"
                                                    << "report.pdf" << true;
    QTest::newRow("two words") << "*a*b*.log"
                               << "xaybz.log" << true;
    QTest::newRow("two words order counts") << "*a*b*.log"
                                            << "xbyaz.log" << false;
    // Names hold no slash, so a slash in the pattern makes it match nothing.
    QTest::newRow("slash never matches") << "*/*"
                                         << "a" << false;
    // The dots are ordinary characters here, not a parent folder.
    QTest::newRow("dot dot pattern is a name pattern") << "*..*"
                                                       << "a..b" << true;
    // The first ab, at index 2, must be given up. The first * takes xx, the second takes yyab, and
    // the last ab ends the name.
    QTest::newRow("backtracking") << "*ab*ab"
                                  << "xxabyyabab" << true;
    // A byte of a name that is not UTF-8 is one character of its own.
    const QString escaped = u'x' + QString(QChar(0xDCFF)) + QStringLiteral(".tmp");
    QTest::newRow("question matches a byte that is no UTF-8") << "x?.tmp" << escaped << true;
    QTest::newRow("star runs over such bytes") << "*.TMP" << escaped << true;
    // The escape is compared as itself, not as the replacement character it shows as, so this
    // pattern fails.
    QTest::newRow("such a byte is no replacement character")
        << QString(u'x' + QString(QChar(0xFFFD)) + QStringLiteral("*")) << escaped << false;
}

void WildcardTest::matches() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(wildcardMatches(pattern, name), expected);
}

void WildcardTest::matchInFolderStaysInsideTheFolder() {
    test::TempTree tree;
    tree.file(QStringLiteral("in/a_key.txt"));
    tree.folder(QStringLiteral("in/key_dir"));
    tree.file(QStringLiteral("outside_key.txt"));
    LocalFileSystem fs;
    // Each pattern tries to reach the parent folder, either through .. or through a slash.
    for (const QString& pattern : {QStringLiteral("*key*"), QStringLiteral("../*key*"), QStringLiteral("*/../*")}) {
        const auto found = matchInFolder(fs, *fs.openFolder(tree.path(QStringLiteral("in"))), pattern);
        QVERIFY(found);
        // Every hit, file or folder, must lie below in/, so outside_key.txt never appears.
        for (const DirEntry& e : found->files + found->folders)
            QVERIFY2(e.path.startsWith(tree.path(QStringLiteral("in/"))), qPrintable(e.path));
    }
    // The upper-case pattern finds the lower-case names a_key.txt as a file and key_dir as a
    // folder.
    const auto found = matchInFolder(fs, *fs.openFolder(tree.path(QStringLiteral("in"))), QStringLiteral("*KEY*"));
    QCOMPARE(found->files.size(), 1);
    QCOMPARE(found->folders.size(), 1);
}

QTEST_GUILESS_MAIN(WildcardTest)
#include "tst_wildcard.moc"
