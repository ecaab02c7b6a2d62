#include "operations/TransferConditions.h"
#include "platform/Wildcard.h"

#include <QTest>

using namespace kolvex;

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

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
    QTest::newRow("no entry") << QString() << QStringList();
    QTest::newRow("one") << s(u"report") << QStringList{s(u"report")};
    QTest::newRow("no trimming") << s(u"a, b") << QStringList{s(u"a"), s(u" b")};
    QTest::newRow("empty entries stay") << s(u"a,,b,") << QStringList{s(u"a"), QString(), s(u"b"), QString()};
    QTest::newRow("case kept") << s(u"XLS,!Exe") << QStringList{s(u"XLS"), s(u"!Exe")};
}

void TransferConditionsTest::splitsEntriesAsTheyStand() {
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    QCOMPARE(splitListEntries(list), entries);
}

void TransferConditionsTest::collectsNotEntries() {
    const TransferConditions c = parseTransferConditions(s(u"*,!old,a-b,!"), s(u"!exe,xls,!tmp"));
    QCOMPARE(c.keywords, (QStringList{s(u"*"), s(u"!old"), s(u"a-b"), s(u"!")}));
    QCOMPARE(c.extensions, (QStringList{s(u"!exe"), s(u"xls"), s(u"!tmp")}));
    QCOMPARE(c.notKeywords, (QStringList{s(u"old"), QString()}));
    QCOMPARE(c.notExtensions, (QStringList{s(u"exe"), s(u"tmp")}));
}

void TransferConditionsTest::buildsStagingPatterns_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("folders");
    QTest::newRow("word") << s(u"report") << s(u"xls") << QStringList{s(u"*report*.xls")} << QString();
    QTest::newRow("any extension") << s(u"report") << s(u"*") << QStringList{s(u"*report*.*")} << QString();
    QTest::newRow("and, either order") << s(u"2007-見積") << s(u"*")
                                       << QStringList{s(u"*2007*見積*.*"), s(u"*見積*2007*.*")} << QString();
    QTest::newRow("and, third word ignored for files, kept for folders")
        << s(u"a-b-c") << s(u"フォルダ") << QStringList{s(u"*a*b*.フォルダ"), s(u"*b*a*.フォルダ")} << s(u"*a*b*c*");
    QTest::newRow("half-width folder word") << s(u"photo") << s(u"ﾌｫﾙﾀﾞ") << QStringList{s(u"*photo*.ﾌｫﾙﾀﾞ")}
                                            << s(u"*photo*");
    QTest::newRow("not entry stages names holding the mark") << s(u"!old") << s(u"*") << QStringList{s(u"*!old*.*")}
                                                             << QString();
    QTest::newRow("dash means nothing in an extension") << s(u"x") << s(u"tar-gz") << QStringList{s(u"*x*.tar-gz")}
                                                        << QString();
    QTest::newRow("empty keyword") << QString() << s(u"txt") << QStringList{s(u"**.txt")} << QString();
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
    QTest::newRow("report.xls") << s(u"report") << s(u"xls") << s(u"Q1 Report final.XLS") << false << true;
    QTest::newRow("report.pdf") << s(u"report") << s(u"xls") << s(u"report.pdf") << false << false;
    QTest::newRow("and in order") << s(u"2007-見積") << s(u"*") << s(u"2007年見積.doc") << false << true;
    QTest::newRow("and reversed") << s(u"2007-見積") << s(u"*") << s(u"見積_2007") << false << true;
    QTest::newRow("and, one word missing") << s(u"2007-見積") << s(u"*") << s(u"2007.doc") << false << false;
    QTest::newRow("file needs two of three words") << s(u"a-b-c") << s(u"*") << s(u"b_a.txt") << false << true;
    QTest::newRow("folder needs all words") << s(u"a-b-c") << s(u"フォルダ") << s(u"xa_b") << true << false;
    QTest::newRow("folder words in order") << s(u"a-b-c") << s(u"フォルダ") << s(u"1a2b3c4") << true << true;
    QTest::newRow("folder words reversed") << s(u"a-b-c") << s(u"フォルダ") << s(u"c_b_a") << true << false;
    QTest::newRow("file with folder word as extension") << s(u"photo") << s(u"フォルダ") << s(u"photo.jpg") << false
                                                        << false;
    QTest::newRow("any extension takes names without dot") << s(u"*") << s(u"*") << s(u"README") << false << true;
    QTest::newRow("wildcard in keyword") << s(u"a?c") << s(u"*") << s(u"xa_c.txt") << false << true;
    QTest::newRow("slash never matches") << s(u"../x") << s(u"*") << s(u"x.txt") << false << false;
}

void TransferConditionsTest::patternsSelectNames() {
    QFETCH(QString, keyword);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QFETCH(bool, isFolder);
    QFETCH(bool, staged);
    const StagingPatterns patterns = stagingPatterns(keyword, extension);
    bool matched = false;
    if (isFolder)
        matched = !patterns.folders.isEmpty() && wildcardMatches(patterns.folders, name);
    else
        for (const QString& pattern : patterns.files)
            matched = matched || wildcardMatches(pattern, name);
    QCOMPARE(matched, staged);
}

void TransferConditionsTest::notConditionsExcludeFiles_data() {
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("excluded");
    QTest::newRow("not keyword, any case") << s(u"*,!old") << s(u"*") << s(u"Report_OLD.doc") << true;
    QTest::newRow("not keyword, other name") << s(u"*,!old") << s(u"*") << s(u"report.doc") << false;
    QTest::newRow("not extension") << s(u"*") << s(u"*,!exe") << s(u"setup.EXE") << true;
    QTest::newRow("not extension is the last one") << s(u"*") << s(u"*,!exe") << s(u"setup.exe.txt") << false;
    QTest::newRow("not extension, no extension") << s(u"*") << s(u"*,!exe") << s(u"exe") << false;
    QTest::newRow("no not entries") << s(u"a") << s(u"b") << s(u"a.b") << false;
    QTest::newRow("bare mark excludes all") << s(u"*,!") << s(u"*") << s(u"a.txt") << true;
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
