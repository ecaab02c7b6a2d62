/*
 * Checks how transfer keyword and extension lists are split, parsed into plain and "!" entries,
 * turned into wildcard staging patterns, and used to stage or exclude names. Each data function
 * feeds rows to the test of the same name through QFETCH. The tests build patterns with
 * stagingPatterns and match them with wildcardMatches from the platform wildcard code. Exclusion
 * goes through TransferConditions::excludes on the parsed result.
 */
#include "operations/TransferConditions.h"
#include "platform/Wildcard.h"

#include <QTest>

using namespace kolvex;

class TransferConditionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsEntriesAsTheyStand_data();
    void splitsEntriesAsTheyStand();
    void collectsNotEntries();
    void buildsStagingPatterns_data();
    void buildsStagingPatterns();
    void patternsSelectNames_data();
    void patternsSelectNames();
    void notConditionsExcludeFiles_data();
    void notConditionsExcludeFiles();
};

void TransferConditionsTest::splitsEntriesAsTheyStand_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    // An empty list gives no entries at all, not one empty entry.
    QTest::newRow("no entry") << QString() << QStringList();
    QTest::newRow("one") << QStringLiteral("report") << QStringList{QStringLiteral("report")};
    // Splitting is on commas only, so the space after the comma stays in " b".
    QTest::newRow("no trimming") << QStringLiteral("a, b") << QStringList{QStringLiteral("a"), QStringLiteral(" b")};
    // "a,,b," splits into four entries: "a", "", "b" and the empty entry after the trailing comma.
    QTest::newRow("empty entries stay") << QStringLiteral("a,,b,")
                                        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()};
    QTest::newRow("case kept") << QStringLiteral("XLS,!Exe")
                               << QStringList{QStringLiteral("XLS"), QStringLiteral("!Exe")};
}

void TransferConditionsTest::splitsEntriesAsTheyStand() {
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    QCOMPARE(splitListEntries(list), entries);
}

// keywords and extensions keep every raw entry, "!" ones included. The not lists hold only the "!"
// entries with the mark stripped. "a-b" is not split on its dash at this stage.
void TransferConditionsTest::collectsNotEntries() {
    const TransferConditions c =
        parseTransferConditions(QStringLiteral("*,!old,a-b,!"), QStringLiteral("!exe,xls,!tmp"));
    QCOMPARE(c.keywords,
             (QStringList{QStringLiteral("*"), QStringLiteral("!old"), QStringLiteral("a-b"), QStringLiteral("!")}));
    QCOMPARE(c.extensions, (QStringList{QStringLiteral("!exe"), QStringLiteral("xls"), QStringLiteral("!tmp")}));
    // The bare "!" becomes an empty not keyword, which the bare-mark exclusion row below relies
    // on.
    QCOMPARE(c.notKeywords, (QStringList{QStringLiteral("old"), QString()}));
    QCOMPARE(c.notExtensions, (QStringList{QStringLiteral("exe"), QStringLiteral("tmp")}));
}

void TransferConditionsTest::buildsStagingPatterns_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("folders");
    // A single word keyword "report" with extension "xls" gives one file pattern, "*report*.xls".
    // No folder pattern is built unless the extension is a folder word.
    QTest::newRow("word") << QStringLiteral("report") << QStringLiteral("xls")
                          << QStringList{QStringLiteral("*report*.xls")} << QString();
    QTest::newRow("any extension") << QStringLiteral("report") << QStringLiteral("*")
                                   << QStringList{QStringLiteral("*report*.*")} << QString();
    // A dash joins two words that must both appear, so both orders are staged as separate file
    // patterns.
    QTest::newRow("and, either order") << QStringLiteral("2007-見積") << QStringLiteral("*")
                                       << QStringList{QStringLiteral("*2007*見積*.*"), QStringLiteral("*見積*2007*.*")}
                                       << QString();
    // Only the first two dash words reach the file patterns. The folder pattern chains all three
    // words in the order given.
    QTest::newRow("and, third word ignored for files, kept for folders")
        << QStringLiteral("a-b-c") << QStringLiteral("フォルダ")
        << QStringList{QStringLiteral("*a*b*.フォルダ"), QStringLiteral("*b*a*.フォルダ")} << QStringLiteral("*a*b*c*");
    // The half-width spelling of the folder word also produces a folder pattern.
    QTest::newRow("half-width folder word")
        << QStringLiteral("photo") << QStringLiteral("ﾌｫﾙﾀﾞ") << QStringList{QStringLiteral("*photo*.ﾌｫﾙﾀﾞ")}
        << QStringLiteral("*photo*");
    QTest::newRow("not entry stages names holding the mark")
        << QStringLiteral("!old") << QStringLiteral("*") << QStringList{QStringLiteral("*!old*.*")} << QString();
    // The dash is split only in keywords. The extension goes into the pattern unchanged.
    QTest::newRow("dash means nothing in an extension")
        << QStringLiteral("x") << QStringLiteral("tar-gz") << QStringList{QStringLiteral("*x*.tar-gz")} << QString();
    // An empty keyword leaves the two stars adjacent, "**.txt".
    QTest::newRow("empty keyword") << QString() << QStringLiteral("txt") << QStringList{QStringLiteral("**.txt")}
                                   << QString();
}

void TransferConditionsTest::buildsStagingPatterns() {
    QFETCH(QString, keyword);
    QFETCH(QString, extension);
    QFETCH(QStringList, files);
    QFETCH(QString, folders);
    const StagingPatterns patterns = stagingPatterns(keyword, extension);
    QCOMPARE(patterns.files, files);
    QCOMPARE(patterns.folders, folders);
}

// The patterns against names, by the file-name rules: what one keyword and extension stage.
void TransferConditionsTest::patternsSelectNames_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<bool>("staged");
    // The match ignores case, so "*report*.xls" stages "Q1 Report final.XLS".
    QTest::newRow("report.xls") << QStringLiteral("report") << QStringLiteral("xls")
                                << QStringLiteral("Q1 Report final.XLS") << false << true;
    QTest::newRow("report.pdf") << QStringLiteral("report") << QStringLiteral("xls") << QStringLiteral("report.pdf")
                                << false << false;
    QTest::newRow("and in order") << QStringLiteral("2007-見積") << QStringLiteral("*")
                                  << QStringLiteral("2007年見積.doc") << false << true;
    QTest::newRow("and reversed") << QStringLiteral("2007-見積") << QStringLiteral("*") << QStringLiteral("見積_2007")
                                  << false << true;
    QTest::newRow("and, one word missing")
        << QStringLiteral("2007-見積") << QStringLiteral("*") << QStringLiteral("2007.doc") << false << false;
    // Files need only the first two words, in either order, so "b_a.txt" is staged without any
    // "c".
    QTest::newRow("file needs two of three words")
        << QStringLiteral("a-b-c") << QStringLiteral("*") << QStringLiteral("b_a.txt") << false << true;
    // A folder needs every word, so "xa_b" fails for lack of "c".
    QTest::newRow("folder needs all words")
        << QStringLiteral("a-b-c") << QStringLiteral("フォルダ") << QStringLiteral("xa_b") << true << false;
    QTest::newRow("folder words in order")
        << QStringLiteral("a-b-c") << QStringLiteral("フォルダ") << QStringLiteral("1a2b3c4") << true << true;
    // The folder pattern "*a*b*c*" fixes the word order, so "c_b_a" is not staged.
    QTest::newRow("folder words reversed")
        << QStringLiteral("a-b-c") << QStringLiteral("フォルダ") << QStringLiteral("c_b_a") << true << false;
    QTest::newRow("file with folder word as extension")
        << QStringLiteral("photo") << QStringLiteral("フォルダ") << QStringLiteral("photo.jpg") << false << false;
    // Keyword and extension "*" give "***.*", which the test expects to match "README" even though
    // it has no dot.
    QTest::newRow("any extension takes names without dot")
        << QStringLiteral("*") << QStringLiteral("*") << QStringLiteral("README") << false << true;
    // "?" stands for exactly one character, so "a?c" matches "a_c" inside "xa_c.txt".
    QTest::newRow("wildcard in keyword") << QStringLiteral("a?c") << QStringLiteral("*") << QStringLiteral("xa_c.txt")
                                         << false << true;
    QTest::newRow("slash never matches") << QStringLiteral("../x") << QStringLiteral("*") << QStringLiteral("x.txt")
                                         << false << false;
}

void TransferConditionsTest::patternsSelectNames() {
    QFETCH(QString, keyword);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QFETCH(bool, staged);
    const StagingPatterns patterns = stagingPatterns(keyword, extension);
    bool matched = false;
    // An empty folder pattern means the extension was not a folder word, so no folder is staged.
    if (isFolder)
        matched = !patterns.folders.isEmpty() && wildcardMatches(patterns.folders, name);
    else
        for (const QString& pattern : patterns.files) matched = matched || wildcardMatches(pattern, name);
    QCOMPARE(matched, staged);
}

void TransferConditionsTest::notConditionsExcludeFiles_data() {
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("excluded");
    QTest::newRow("not keyword, any case")
        << QStringLiteral("*,!old") << QStringLiteral("*") << QStringLiteral("Report_OLD.doc") << true;
    QTest::newRow("not keyword, other name")
        << QStringLiteral("*,!old") << QStringLiteral("*") << QStringLiteral("report.doc") << false;
    QTest::newRow("not extension") << QStringLiteral("*") << QStringLiteral("*,!exe") << QStringLiteral("setup.EXE")
                                   << true;
    // Only the text after the last dot counts, so "setup.exe.txt" has extension "txt" and is kept.
    QTest::newRow("not extension is the last one")
        << QStringLiteral("*") << QStringLiteral("*,!exe") << QStringLiteral("setup.exe.txt") << false;
    // A name without a dot has no extension, so "exe" is not caught by "!exe".
    QTest::newRow("not extension, no extension")
        << QStringLiteral("*") << QStringLiteral("*,!exe") << QStringLiteral("exe") << false;
    QTest::newRow("no not entries") << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("a.b") << false;
    // The empty not keyword parsed from a bare "!" occurs in every name, so every file is
    // excluded.
    QTest::newRow("bare mark excludes all")
        << QStringLiteral("*,!") << QStringLiteral("*") << QStringLiteral("a.txt") << true;
}

void TransferConditionsTest::notConditionsExcludeFiles() {
    QFETCH(QString, keywords);
    QFETCH(QString, extensions);
    QFETCH(QString, name);
    QFETCH(bool, excluded);
    QCOMPARE(parseTransferConditions(keywords, extensions).excludes(name), excluded);
}

QTEST_GUILESS_MAIN(TransferConditionsTest)
#include "tst_transferconditions.moc"
