// Names that are not valid UTF-8 are file names like any other: every operation reaches the file
// such a name stands for, and only that one, and its rows show the name readably.
#include "OperationHarness.h"
#include "operations/Operations.h"
#include "platform/NativeNames.h"
#include "settings/OperationCode.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

using Names = QList<QByteArray>;

// "\xff" shown in a row.
const QString kShown(QChar(0xFFFD));

// The arguments of the code's operation: the folder, then the others in the entry procedure's order.
OperationArguments argumentsOf(OperationCode code, const QString& folder, const QStringList& others) {
    // QStringList::value gives an empty string past the end, so arguments that are not given
    // become empty.
    const auto at = [&others](int i) { return others.value(i); };
    switch (code) {
        // SZ takes four arguments after the folder, TR three, PK two, and every other code one.
        case OperationCode::SZ:
            return SizeArguments{folder, at(0), at(1), at(2), at(3)};
        case OperationCode::TR:
            return TransferArguments{folder, at(0), at(1), at(2)};
        case OperationCode::PK:
            return BulkArguments{folder, at(0), at(1)};
        default:
            return FolderArguments{folder, at(0)};
    }
}

}  // namespace

class ByteNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void operationsActOnByteNames_data();
    void operationsActOnByteNames();

private:
    QTemporaryDir m_dataHome;
};

void ByteNamesTest::initTestCase() {
    QVERIFY(m_dataHome.isValid());
    // Points XDG_DATA_HOME at a temporary folder before any test runs, and the folder lasts as
    // long as the test object.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
}

void ByteNamesTest::operationsActOnByteNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("arguments");  // after the folder, in the entry procedure's order
    QTest::addColumn<Names>("layout");           // under "in": "name=content", a folder ends in "/"
    QTest::addColumn<QByteArray>("list");        // Type.txt for EX, Del.txt for BL
    QTest::addColumn<Names>("left");             // what stays in "in"
    QTest::addColumn<Names>("arrived");          // what TR's destination holds
    QTest::addColumn<QStringList>("details");    // the detail texts, sorted
    const QString zero = QStringLiteral("0");
    const QString deleted = QStringLiteral("を削除しました。");
    // The full-width space that opens most detail texts; the SZ row has none.
    const QString lead(QChar(0x3000));

    // Two names that read alike when decoded with replacement characters: different contents,
    // so both stay; a real copy of one of them goes.
    QTest::newRow("WF keeps both files whose names once read alike")
        << QStringLiteral("WF") << QStringList{zero}
        << Names{"x\xff.tmp=first", "x\xef\xbf\xbd.tmp=other", "y\xfe.tmp=other"} << QByteArray()
        << Names{"x\xef\xbf\xbd.tmp", "x\xff.tmp"} << Names{}
        << QStringList{lead + u'y' + kShown + QStringLiteral(".tmp") + deleted};
    // n\xff.zip goes because a folder has the very same bytes as its stem; n\xef\xbf\xbd.zip
    // stays, although its name may read the same.
    QTest::newRow("FF matches the folder of the very same bytes")
        << QStringLiteral("FF") << QStringList{zero} << Names{"n\xff/", "n\xff.zip=a", "n\xef\xbf\xbd.zip=b"}
        << QByteArray() << Names{"n\xef\xbf\xbd.zip", "n\xff"} << Names{}
        << QStringList{lead + u'n' + kShown + QStringLiteral(".zip") + deleted};
    // Only the empty folder goes; the file keep stays.
    QTest::newRow("EM removes an empty folder")
        << QStringLiteral("EM") << QStringList{zero} << Names{"e\xff/", "keep=k"} << QByteArray() << Names{"keep"}
        << Names{} << QStringList{lead + u'e' + kShown + deleted};
    // With txt the only listed extension, a.\xff goes and b\xff.txt stays.
    QTest::newRow("EX reads the extension after the last dot")
        << QStringLiteral("EX") << QStringList{zero} << Names{"a.\xff=1", "b\xff.txt=2"} << QByteArray("txt\r\n")
        << Names{"b\xff.txt"} << Names{} << QStringList{lead + QStringLiteral("a.") + kShown + deleted};
    // The file named with junk goes. junk\xfe/ is gone too, yet only the file's detail text is
    // expected.
    QTest::newRow("BL finds the keyword beside undecodable bytes")
        << QStringLiteral("BL") << QStringList{zero} << Names{"junk\xff.dat=1", "good\xff.dat=2", "junk\xfe/"}
        << QByteArray("junk\r\n") << Names{"good\xff.dat"} << Names{}
        << QStringList{lead + QStringLiteral("junk") + kShown + QStringLiteral(".dat") + deleted};
    // Asks for files of 3 bytes or more: big\xff, with 3 bytes of content, goes and small\xff,
    // with 1, stays.
    QTest::newRow("SZ deletes by size") << QStringLiteral("SZ")
                                        << QStringList{QStringLiteral("3"), QStringLiteral("Byte"),
                                                       QStringLiteral("以上"), zero}
                                        << Names{"big\xff=123", "small\xff=1"} << QByteArray() << Names{"small\xff"}
                                        << Names{} << QStringList{QStringLiteral("big") + kShown + deleted};
    // Both files go and the folder sub\xff stays. In the second file's detail text the name's four
    // leading bytes show as four replacement characters.
    QTest::newRow("PK deletes every file")
        << QStringLiteral("PK") << QStringList{zero, zero} << Names{"\xff=1", "\x8e\x91\x97\xbf.txt=2", "sub\xff/"}
        << QByteArray() << Names{"sub\xff"} << Names{}
        << QStringList{lead + kShown + deleted,
                       lead + kShown + kShown + kShown + kShown + QStringLiteral(".txt") + deleted};
    // IN stands for the source folder; files named r….pdf move into dst with their bytes
    // unchanged, while the .doc stays.
    QTest::newRow("TR moves the bytes unchanged")
        << QStringLiteral("TR") << QStringList{QStringLiteral("IN"), QStringLiteral("r"), QStringLiteral("pdf")}
        << Names{"r\xff.pdf=1", "r\xff.doc=2"} << QByteArray() << Names{"r\xff.doc"} << Names{"r\xff.pdf"}
        << QStringList{lead + QStringLiteral("r") + kShown + QStringLiteral(".pdfを転送しました。")};
}

void ByteNamesTest::operationsActOnByteNames() {
    QFETCH(QString, code);
    QFETCH(QStringList, arguments);
    QFETCH(Names, layout);
    QFETCH(QByteArray, list);
    QFETCH(Names, left);
    QFETCH(Names, arrived);
    QFETCH(QStringList, details);
    Harness h;
    h.reportEachItem = true;
    h.now = QDateTime::currentDateTime();
    h.tree.folder(QStringLiteral("user"));
    // EX reads its list from Type.txt, the other codes from Del.txt; most rows leave it empty.
    h.tree.file(code == u"EX" ? QStringLiteral("user/Type.txt") : QStringLiteral("user/Del.txt"), list);
    // An entry ending in "/" makes a folder. Otherwise the name is taken up to the first "=" and
    // the content after it, written as raw bytes.
    for (const QByteArray& entry : layout) {
        const qsizetype equals = entry.indexOf('=');
        if (entry.endsWith('/'))
            QVERIFY(h.tree.rawFolder("in/" + entry.chopped(1)));
        else
            QVERIFY(h.tree.rawFile("in/" + entry.left(equals), entry.mid(equals + 1)));
    }
    const QString destination = h.tree.path(QStringLiteral("dst")) + u'/';
    // Turns the IN placeholder into the real source folder.
    arguments.replaceInStrings(QStringLiteral("IN"), h.in());
    // Dereferenced without a check, so every code in the data must be a valid one.
    const OperationCode operation = *codeFromText(code);
    // For TR the operation's folder is the destination and the source is passed among its
    // arguments; every other code works on in.
    const QString folder = operation == OperationCode::TR ? destination : h.in();

    QVERIFY(runOperation(h.context(), operation, argumentsOf(operation, folder, arguments)));

    // Compared as raw bytes, so a name that changed only in its undecodable bytes would fail here.
    QCOMPARE(h.tree.rawNames("in"), left);
    QCOMPARE(h.tree.rawNames("dst"), arrived);
    QStringList texts;
    for (const auto& row : h.sink.rows) {
        // readableName must leave every row path unchanged, so each path is already in the form
        // readableName would give.
        QVERIFY2(row.path == readableName(row.path), qPrintable(row.path));
        // Only the per-file rows are collected; the summary is left out.
        if (row.detail)
            texts.append(row.text);
    }
    texts.sort();
    QCOMPARE(texts, details);
}

QTEST_GUILESS_MAIN(ByteNamesTest)
#include "tst_bytenames.moc"
