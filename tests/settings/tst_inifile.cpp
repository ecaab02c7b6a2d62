/*
 * Tests IniFile, which reads and writes one named section of a settings file. Keys and section
 * names match without letter case, blanks are trimmed, the first of duplicate keys and headers
 * counts, a missing or empty value gives the caller's default, and reads stop at a limit in bytes.
 * Each test writes its content to Kolvex.ini in a fresh TempTree through iniOn. It then reads
 * through value, values or integer, or writes through setValue, setValues, removeKey and
 * removeSection and compares the file's bytes. The write tests fix the exact layout: key position,
 * CRLF lines, new sections at the end, stray bytes kept, and CP932 files written back as UTF-8.
 */
#include "platform/TextCodec.h"
#include "settings/IniFile.h"
#include "support/TempTree.h"

#include <QStringEncoder>
#include <QTest>

using namespace kolvex;

// Each _data slot supplies the rows for the slot of the same name, as QTest does.
class IniFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsProfileSemantics_data();
    void readsProfileSemantics();
    void getStringsReadsEachKeyAsGetStringDoes_data();
    void getStringsReadsEachKeyAsGetStringDoes();
    void cutsLongValuesToTheReadBuffer();
    void setStringKeepsPlaceOrAppendsToSection();
    void setStringCreatesFileAndSection();
    void setStringsWritesWhatOneByOneWouldInOneGo_data();
    void setStringsWritesWhatOneByOneWouldInOneGo();
    void getIntegerReadsLeadingNumber_data();
    void getIntegerReadsLeadingNumber();
    void deletesKeysAndSections();
    void enumeratesSectionsAndLines();
    void writesBackEveryByte_data();
    void writesBackEveryByte();
};

namespace {

// Each call writes the same file name in tree, so a later call on the same tree replaces the
// content.
IniFile iniOn(const test::TempTree& tree, const QByteArray& content,
              const QString& section = QStringLiteral("Kolvex")) {
    IniFile ini;
    ini.setFileName(tree.file(QStringLiteral("Kolvex.ini"), content));
    ini.setSection(section);
    return ini;
}

}  // namespace

void IniFileTest::readsProfileSemantics_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // Encodes the value of the CP932 row, so that row reads a file in that encoding.
    QStringEncoder sjis("Shift_JIS");
    QTest::newRow("plain") << QByteArray("[Kolvex]\r\nLOG=1\r\n") << "LOG"
                           << "1";
    QTest::newRow("trimmed") << QByteArray("[Kolvex]\r\n  LOG  =   1  \r\n") << "LOG"
                             << "1";
    QTest::newRow("key case ignored") << QByteArray("[Kolvex]\r\nlog=1\r\n") << "LOG"
                                      << "1";
    QTest::newRow("section case ignored") << QByteArray("[KOLVEX]\r\nLOG=1\r\n") << "LOG"
                                          << "1";
    QTest::newRow("lf lines") << QByteArray("[Kolvex]\nA=x\nLOG=1\n") << "LOG"
                              << "1";
    QTest::newRow("first duplicate wins") << QByteArray("[Kolvex]\r\nLOG=1\r\nLOG=0\r\n") << "LOG"
                                          << "1";
    // Keys before any header, or in a file without one, belong to no section and are not found.
    QTest::newRow("keys outside the section") << QByteArray("LOG=1\r\n[Kolvex]\r\n") << "LOG"
                                              << "default";
    QTest::newRow("other section") << QByteArray("[Other]\r\nLOG=1\r\n[Kolvex]\r\nX=1\r\n") << "LOG"
                                   << "default";
    QTest::newRow("no header line") << QByteArray("LOG=1\r\n") << "LOG"
                                    << "default";
    QTest::newRow("empty value gives default") << QByteArray("[Kolvex]\r\nLOG=\r\n") << "LOG"
                                               << "default";
    QTest::newRow("tabs inside kept") << QByteArray("[Kolvex]\r\nWF_PRO=0\t1\t0\r\n") << "WF_PRO"
                                      << "0\t1\t0";
    // A TAB at either end is an empty first or last list element; only blanks go.
    QTest::newRow("tabs at both ends kept") << QByteArray("[Kolvex]\r\nPK_DATE=\t7\t6.5\t\t99999\t\r\n") << "PK_DATE"
                                            << "\t7\t6.5\t\t99999\t";
    QTest::newRow("blanks around tabs trimmed") << QByteArray("[Kolvex]\r\nWF_TRANS=  \t1\t  \r\n") << "WF_TRANS"
                                                << "\t1\t";
    QTest::newRow("blanks inside tabs kept") << QByteArray("[Kolvex]\r\nTR_KEY=\t a \t\r\n") << "TR_KEY"
                                             << "\t a \t";
    QTest::newRow("tabs only") << QByteArray("[Kolvex]\r\nWF_SUB=\t\t\r\n") << "WF_SUB"
                               << "\t\t";
    // Only the first '=' separates key from value.
    QTest::newRow("equals sign in value") << QByteArray("[Kolvex]\r\nK=a=b\r\n") << "K"
                                          << "a=b";
    QTest::newRow("cp932 value") << (QByteArray("[Kolvex]\r\nSZ_JUB=") +
                                     QByteArray(sjis.encode(QStringLiteral("以上\t以下"))) + "\r\n")
                                 << "SZ_JUB"
                                 << "以上\t以下";
    // Bytes that form no valid header or key leave LOG unfound without making the read fail.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[Kolvex\x01\r\n=\r\n\x80\x81=\x82\r\n", 21) << "LOG"
                                 << "default";
    QTest::newRow("missing file") << QByteArray() << "LOG"
                                  << "default";
    // Only the first header of the name counts, whatever its letter case: LOG under the later
    // [kolvex] is not found.
    QTest::newRow("second section of the name ignored")
        << QByteArray("[Kolvex]\r\nA=1\r\n[Other]\r\n[kolvex]\r\nLOG=1\r\n") << "LOG"
        << "default";
    // U+017F LATIN SMALL LETTER LONG S folds to "s": the key is SYS_SUB without letter case.
    QTest::newRow("key case folded") << QByteArray("[Kolvex]\r\n\xC5\xBFYS_SUB=3\r\n") << "SYS_SUB"
                                     << "3";
}

void IniFileTest::readsProfileSemantics() {
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    test::TempTree tree;
    IniFile ini = iniOn(tree, content);
    // Empty content stands for no file, so the reader is pointed at a name that was never written.
    if (content.isEmpty())
        ini.setFileName(tree.path(QStringLiteral("missing.ini")));
    QTEST(ini.value(key, QStringLiteral("default")), "expected");
}

void IniFileTest::getStringsReadsEachKeyAsGetStringDoes_data() {
    // Reuses every row, so values() is checked against the same files as value().
    readsProfileSemantics_data();
}

// Several keys read at once give what reading them one by one gives: the file's first key of
// that name in the section's first header, whatever the keys' letter case and order.
void IniFileTest::getStringsReadsEachKeyAsGetStringDoes() {
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    test::TempTree tree;
    IniFile ini = iniOn(tree, content);
    if (content.isEmpty())
        ini.setFileName(tree.path(QStringLiteral("missing.ini")));
    // The list repeats the row's key in lower case and mixes keys present in other rows or in
    // none, so values() must keep order and duplicates, ignore letter case and give the default
    // for each missing key.
    const QStringList keys{QStringLiteral("A"),  key, key.toLower(), QStringLiteral("K"), QStringLiteral("missing"),
                           QStringLiteral("LOG")};
    QStringList oneByOne;
    for (const QString& each : keys) oneByOne.append(ini.value(each, QStringLiteral("default")));
    QCOMPARE(ini.values(keys, QStringLiteral("default")), oneByOne);
    QTEST(ini.values({key}, QStringLiteral("default")).value(0), "expected");
}

void IniFileTest::cutsLongValuesToTheReadBuffer() {
    test::TempTree tree;
    const QString longValue = QString(40000, u'a');
    IniFile ini = iniOn(tree, "[Kolvex]\r\nLONG=" + longValue.toUtf8() + "\r\nNEXT=ok\r\n");
    // kReadBufferBytes - 1 one-byte characters are read; NEXT on the following line is still read
    // in full.
    QCOMPARE(ini.value(QStringLiteral("LONG"), QString()).size(), IniFile::kReadBufferBytes - 1);
    QCOMPARE(ini.value(QStringLiteral("NEXT"), QString()), QStringLiteral("ok"));
    // A character that does not fit whole is left out rather than cut in half.
    const QString wide = QString(20000, u'あ');  // three bytes each in UTF-8
    IniFile ini2 = iniOn(tree, "[Kolvex]\r\nW=" + wide.toUtf8() + "\r\n");
    const QString read = ini2.value(QStringLiteral("W"), QString());
    // Integer division drops the one or two bytes left over, so the limit counts UTF-8 bytes, not
    // characters.
    QCOMPARE(read, QString((IniFile::kReadBufferBytes - 1) / 3, u'あ'));
}

void IniFileTest::setStringKeepsPlaceOrAppendsToSection() {
    test::TempTree tree;
    IniFile ini = iniOn(tree, "[Kolvex]\r\nA=1\r\nB=2\r\n\r\n[Other]\r\nC=3\r\n");
    // Setting "a" rewrites A's line in place with the key as given, "a=10"; NEW goes after the
    // section's last key, before the blank line.
    QVERIFY(ini.setValue(QStringLiteral("a"), QStringLiteral("10")));
    QVERIFY(ini.setValue(QStringLiteral("NEW"), QStringLiteral("x")));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")),
             QByteArray("[Kolvex]\r\na=10\r\nB=2\r\nNEW=x\r\n\r\n[Other]\r\nC=3\r\n"));
}

void IniFileTest::setStringCreatesFileAndSection() {
    test::TempTree tree;
    IniFile ini;
    // new.ini does not exist yet; the first setValue creates it together with the section header.
    ini.setFileName(tree.path(QStringLiteral("new.ini")));
    ini.setSection(QStringLiteral("Kolvex"));
    QVERIFY(ini.setValue(QStringLiteral("LOG"), QStringLiteral("1")));
    QCOMPARE(tree.read(QStringLiteral("new.ini")), QByteArray("[Kolvex]\r\nLOG=1\r\n"));
    // The second section is appended after the first; the file is read back through decodeText
    // since it holds a non-ASCII value.
    ini.setSection(QStringLiteral("Second"));
    QVERIFY(ini.setValue(QStringLiteral("K"), QStringLiteral("削除")));
    QCOMPARE(decodeText(tree.read(QStringLiteral("new.ini"))),
             QStringLiteral("[Kolvex]\r\nLOG=1\r\n[Second]\r\nK=削除\r\n"));
    // A file in a folder that does not exist is not written, and setValue reports false.
    ini.setFileName(tree.path(QStringLiteral("missing/folder.ini")));
    QVERIFY(!ini.setValue(QStringLiteral("K"), QStringLiteral("v")));
}

void IniFileTest::setStringsWritesWhatOneByOneWouldInOneGo_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file yet
    QTest::newRow("keys in place, new ones, blank lines")
        << QByteArray("[Kolvex]\r\nWF_FOL=/a/\r\nB=2\r\n\r\n\r\n[Other]\r\nWF_SUB=keep\r\n");
    QTest::newRow("no section yet") << QByteArray("[Other]\r\nX=1\r\n");
    QTest::newRow("section twice, keys outside any")
        << QByteArray("K=0\r\n[Kolvex]\r\nA=1\r\n[kolvex]\r\nWF_SUB=1\r\n");
    QTest::newRow("no file yet") << QByteArray();
}

// Options apply all registration keys together: the result is the file that setting them one
// by one would give, byte for byte, and a key that cannot be set writes none of them.
void IniFileTest::setStringsWritesWhatOneByOneWouldInOneGo() {
    QFETCH(QByteArray, content);
    // wf_fol sets WF_FOL a second time, in other letter case, and EMPTY carries a null value; both
    // must end the same either way.
    const QList<std::pair<QString, QString>> entries{{QStringLiteral("WF_FOL"), QStringLiteral("/x/\t/y/")},
                                                     {QStringLiteral("WF_SUB"), QStringLiteral("1\t0")},
                                                     {QStringLiteral("NEW"), QStringLiteral("削除")},
                                                     {QStringLiteral("wf_fol"), QStringLiteral("/z/")},
                                                     {QStringLiteral("EMPTY"), QString()}};
    test::TempTree tree;
    IniFile together, oneByOne;
    // Both files start from the same content, or from no file when content is empty.
    for (auto [ini, name] : {std::pair{&together, "together.ini"}, std::pair{&oneByOne, "one.ini"}}) {
        const QString path = tree.path(QLatin1StringView(name));
        if (!content.isEmpty())
            tree.file(QLatin1StringView(name), content);
        ini->setFileName(path);
        ini->setSection(QStringLiteral("Kolvex"));
    }
    QVERIFY(together.setValues(entries));
    for (const auto& [key, value] : entries) QVERIFY(oneByOne.setValue(key, value));
    QCOMPARE(tree.read(QStringLiteral("together.ini")), tree.read(QStringLiteral("one.ini")));

    const QByteArray before = tree.read(QStringLiteral("together.ini"));
    // The blank key comes after A, so the check shows that an earlier, valid key is not written
    // either.
    QVERIFY(!together.setValues({{QStringLiteral("A"), QStringLiteral("changed")}, {QStringLiteral(" "), {}}}));
    QCOMPARE(tree.read(QStringLiteral("together.ini")), before);
}

void IniFileTest::getIntegerReadsLeadingNumber_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("128") << 128;
    // Digits are read up to the first non-digit; a value without any reads 0, not the default,
    // since the key exists.
    QTest::newRow("leading digits") << QByteArray("12abc") << 12;
    QTest::newRow("not a number") << QByteArray("abc") << 0;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    // A number beyond int reads as the largest int.
    QTest::newRow("huge") << QByteArray("99999999999999") << std::numeric_limits<int>::max();
}

void IniFileTest::getIntegerReadsLeadingNumber() {
    QFETCH(QByteArray, value);
    test::TempTree tree;
    IniFile ini = iniOn(tree, "[Kolvex]\r\nSYS_SUB=" + value + "\r\n");
    QTEST(ini.integer(QStringLiteral("SYS_SUB"), 7), "expected");
    // Only a missing key gives the default 7.
    QCOMPARE(ini.integer(QStringLiteral("MISSING"), 7), 7);
}

void IniFileTest::deletesKeysAndSections() {
    test::TempTree tree;
    IniFile ini = iniOn(tree, "[Kolvex]\r\nA=1\r\nB=2\r\n[Other]\r\nC=3\r\n");
    // removeKey matches without letter case, and removeSection does the same for "other" below.
    ini.removeKey(QStringLiteral("a"));
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("gone")), QStringLiteral("gone"));
    QString other = QStringLiteral("other");
    // The name is passed by reference; the section's lines go with its header.
    ini.removeSection(other);
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), QByteArray("[Kolvex]\r\nB=2\r\n"));
    QString current;
    // An empty name removes the current section and writes its name back into the argument; with
    // both sections gone the file is empty.
    ini.removeSection(current);
    QCOMPARE(current, QStringLiteral("Kolvex"));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), QByteArray());
}

void IniFileTest::enumeratesSectionsAndLines() {
    test::TempTree tree;
    IniFile ini = iniOn(tree, "[Kolvex]\r\nA = 1\r\njunk line\r\nB=2\r\n[Other]\r\nC=3\r\n");
    QStringList lines;
    // Lists the current section's key lines as key=value with blanks around both trimmed, drops a
    // line without '=', and returns the count.
    QCOMPARE(ini.sectionEntries(lines), 2);
    QCOMPARE(lines, (QStringList{QStringLiteral("A=1"), QStringLiteral("B=2")}));
    QStringList sections;
    QCOMPARE(ini.sectionNames(sections), 2);
    QCOMPARE(sections, (QStringList{QStringLiteral("Kolvex"), QStringLiteral("Other")}));
    // As in value(), TABs at either end of a value stay and only blanks are trimmed.
    IniFile tabs = iniOn(tree, "[Kolvex]\r\nA= \t1\t \r\n");
    QCOMPARE(tabs.sectionEntries(lines), 1);
    QCOMPARE(lines, QStringList{QStringLiteral("A=\t1\t")});
}

void IniFileTest::writesBackEveryByte_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");  // as it is written back when nothing changes
    QTest::addColumn<QString>("strayKey");    // a key whose value holds the stray byte
    QTest::addColumn<QString>("strayValue");
    const QByteArray utf8 = QStringLiteral("[Kolvex]\r\nWF_PATH=/データ/\t/請求書/\r\nLOG=1\r\n").toUtf8();
    const QString escape(QChar(0xDC81));  // how the stray byte 0x81 reads
    QTest::newRow("valid UTF-8") << utf8 << utf8 << QString() << QString();
    // A CP932 file reads as the same text and is written back as UTF-8, so its expected bytes are
    // utf8.
    QTest::newRow("valid CP932") << QByteArray(QStringEncoder("Shift_JIS").encode(QString::fromUtf8(utf8))) << utf8
                                 << QString() << QString();
    // 0x81 goes right after /データ, inside the first path of the value.
    const QByteArray inValue = QByteArray(utf8).replace("/\t", "\x81/\t");
    QTest::newRow("stray byte in a value")
        << inValue << inValue << "WF_PATH" << QStringLiteral("/データ") + escape + QStringLiteral("/\t/請求書/");
    const QByteArray inKey = QByteArray(utf8).replace("WF_PATH=", "WF_\x81PATH=");
    QTest::newRow("stray byte in a key") << inKey << inKey << QStringLiteral("WF_") + escape + QStringLiteral("PATH")
                                         << QStringLiteral("/データ/\t/請求書/");
    const QByteArray atEnd = utf8 + "SZ_UNI=KByte\xFF\r\n";
    // 0xFF reads as U+DCFF, as 0x81 reads as U+DC81.
    QTest::newRow("stray byte at the end") << atEnd << atEnd << "SZ_UNI" << QStringLiteral("KByte") + QChar(0xDCFF);
}

// A settings file keeps every byte it holds through reading and writing back, also a byte that
// is neither UTF-8 nor CP932; only a CP932 file is written back as UTF-8.
void IniFileTest::writesBackEveryByte() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    QFETCH(QString, strayKey);
    QFETCH(QString, strayValue);
    test::TempTree tree;
    IniFile ini = iniOn(tree, file);
    if (!strayKey.isEmpty())
        QCOMPARE(ini.value(strayKey, QString()), strayValue);
    // Writing LOG's own value back rewrites the file without changing a byte.
    QVERIFY(ini.setValue(QStringLiteral("LOG"), ini.value(QStringLiteral("LOG"), QString())));
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), written);
    QVERIFY(ini.setValue(QStringLiteral("LOG"), QStringLiteral("0")));
    // Changing LOG alters only its line; the stray bytes elsewhere stay.
    QCOMPARE(tree.read(QStringLiteral("Kolvex.ini")), QByteArray(written).replace("LOG=1\r\n", "LOG=0\r\n"));
    // The stray value still reads the same after the file has been written twice.
    if (!strayKey.isEmpty())
        QCOMPARE(ini.value(strayKey, QString()), strayValue);
}

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for the
// class in this file.
QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
