/*
 * Tests how the program reads and writes its own text files. decodeText accepts UTF-8, with or
 * without a byte-order mark, and CP932, and escapes bytes that neither reads. splitLines splits on
 * CRLF or LF. encodeLines writes UTF-8 with CRLF after every line and turns escapes back into
 * their bytes. writeFileAtomically replaces a file whole, and both it and readTextFile fail under
 * a missing folder.
 */
#include "platform/FileWriting.h"
#include "platform/TextCodec.h"
#include "support/TempTree.h"

#include <QStringEncoder>
#include <QTest>

using namespace kolvex;

class TextCodecTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesEveryAcceptedForm_data();
    void decodesEveryAcceptedForm();
    void splitsLines_data();
    void splitsLines();
    void writesUtf8WithCrLf();
    void atomicWriteReplacesWholeFile();
    void atomicWriteFailsInMissingFolder();
};

void TextCodecTest::decodesEveryAcceptedForm_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The Japanese text and the CRLF make the UTF-8 and Shift_JIS bytes differ, so each row tests
    // its own decoding.
    const QString text = QStringLiteral("削除リスト\r\ntmp");
    QStringEncoder sjis("Shift_JIS");
    // Without a Shift_JIS encoder, the cp932 row cannot be built, and the data function fails.
    QVERIFY(sjis.isValid());
    QTest::newRow("utf8") << text.toUtf8() << text;
    QTest::newRow("utf8 with bom") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("cp932") << QByteArray(sjis.encode(text)) << text;
    QTest::newRow("ascii") << QByteArray("txt\r\njpg") << QStringLiteral("txt\r\njpg");
    QTest::newRow("empty") << QByteArray() << QString();
    // A byte that is neither UTF-8 nor CP932 reads as its escape; the rest keeps its reading.
    const QString escape(QChar(0xDC81));
    // One bad byte does not send the whole file to another decoding: the valid UTF-8 before it
    // keeps its reading.
    QTest::newRow("neither") << QStringLiteral("削除\r\n").toUtf8() + "x\x81\r\n"
                             << QStringLiteral("削除\r\nx") + escape + QStringLiteral("\r\n");
    // The byte-order mark is dropped even when the rest needs escapes.
    QTest::newRow("neither, with bom") << QByteArray("\xEF\xBB\xBFx\x81") << u'x' + escape;
}

void TextCodecTest::decodesEveryAcceptedForm() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeText(bytes), expected);
}

void TextCodecTest::splitsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("lf") << QStringLiteral("a\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc")
                           << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // A final line end adds no empty last line, but empty lines before it are kept.
    QTest::newRow("empty lines kept") << QStringLiteral("\r\n\r\nx\r\n")
                                      << QStringList{QString(), QString(), QStringLiteral("x")};
    QTest::newRow("one empty line") << QStringLiteral("\r\n") << QStringList{QString()};
    // Empty text gives no lines, while a lone CRLF gives one empty line.
    QTest::newRow("nothing") << QString() << QStringList{};
}

void TextCodecTest::splitsLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

void TextCodecTest::writesUtf8WithCrLf() {
    // The last line also ends with CRLF.
    QCOMPARE(encodeLines({QStringLiteral("[Kolvex]"), QStringLiteral("LOG=1")}), QByteArray("[Kolvex]\r\nLOG=1\r\n"));
    QCOMPARE(encodeLines({QStringLiteral("削除")}), QStringLiteral("削除\r\n").toUtf8());
    // An escape is written as the byte it stands for.
    QCOMPARE(encodeLines({u'x' + QString(QChar(0xDC81))}), QByteArray("x\x81\r\n"));
}

void TextCodecTest::atomicWriteReplacesWholeFile() {
    test::TempTree tree;
    const QString path = tree.file(QStringLiteral("a.ini"), QByteArray(1000, 'x'));
    QVERIFY(writeFileAtomically(path, "short"));
    QCOMPARE(tree.read(QStringLiteral("a.ini")), QByteArray("short"));
    // Lists only a.ini, so no temporary file stays beside it.
    QCOMPARE(tree.names(), QStringList{QStringLiteral("a.ini")});  // no temporary file left behind
}

void TextCodecTest::atomicWriteFailsInMissingFolder() {
    test::TempTree tree;
    QVERIFY(!writeFileAtomically(tree.path(QStringLiteral("missing/a.ini")), "x"));
    // The failed write left nothing to read, and reading the missing path reports failure.
    QVERIFY(!readTextFile(tree.path(QStringLiteral("missing/a.ini"))));
}

QTEST_GUILESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
