/*
 * Checks how raw file-name bytes and Qt text convert into each other. fromNativeName reads bytes
 * into a QString, toNativeName writes that text back to bytes, and readableName turns it into the
 * form a user sees. The round-trip table gives, for each byte string, its readable form and
 * whether the read text differs from that form. A second test checks that byte names which look
 * alike still read as different texts. A third checks that texts no byte string reads as give an
 * empty native name.
 */
#include "platform/NativeNames.h"

#include <QTest>

using namespace kolvex;

class NativeNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAndWritesBackTheSameBytes_data();
    void readsAndWritesBackTheSameBytes();
    void namesThatLookAlikeReadApart();
    void textsNoNameReadsAsNameNoFile_data();
    void textsNoNameReadsAsNameNoFile();
};

void NativeNamesTest::readsAndWritesBackTheSameBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readable");  // what a row shows
    QTest::addColumn<bool>("escaped");      // whether the text holds escaped bytes
    // readableName shows one of these for each byte that does not read as UTF-8. The shift_jis row
    // shows this: four bytes that are not UTF-8 show as four of them.
    const QString r(QChar(0xFFFD));
    QTest::newRow("ascii") << QByteArray("a b.txt") << QStringLiteral("a b.txt") << false;
    QTest::newRow("japanese") << QByteArray("\xe8\xb3\x87\xe6\x96\x99.txt") << QStringLiteral("資料.txt") << false;
    QTest::newRow("beyond U+FFFF") << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("😀") << false;
    // The replacement character's own valid bytes read as themselves, so escaped is false. Its
    // readable form still equals the latin-1 row's, so readable forms can collide while the read
    // texts stay distinct.
    QTest::newRow("replacement character itself")
        << QByteArray("x\xef\xbf\xbd.tmp") << u'x' + r + QStringLiteral(".tmp") << false;
    QTest::newRow("latin-1 byte") << QByteArray("x\xff.tmp") << u'x' + r + QStringLiteral(".tmp") << true;
    QTest::newRow("shift_jis") << QByteArray("\x8e\x91\x97\xbf") << r + r + r + r << true;
    // Each leftover byte of an unfinished sequence becomes its own replacement character, so the
    // two cut bytes show as two of them.
    QTest::newRow("cut sequence") << QByteArray("a\xe3\x81") << QStringLiteral("a") + r + r << true;
    QTest::newRow("cut sequence then ascii") << QByteArray("\xe3\x81z") << r + r + u'z' << true;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << r + r << true;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << r + r + r << true;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << r + r + r << true;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << r + r + r + r << true;
    QTest::newRow("lone continuation") << QByteArray("\x80") << r << true;
    QTest::newRow("valid after invalid") << QByteArray("\xff\xc3\xa9") << r + QStringLiteral("é") << true;
    QTest::newRow("pair then byte") << QByteArray("\xf0\x9f\x98\x80\xff") << QStringLiteral("😀") + r << true;
    // No bytes read as an empty text, which writes back as no bytes.
    QTest::newRow("empty") << QByteArray() << QString() << false;
}

// Every byte string reads as a text that writes back as the same bytes.
void NativeNamesTest::readsAndWritesBackTheSameBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readable);
    QFETCH(bool, escaped);
    const QString text = fromNativeName(bytes);
    // The round trip must give back the exact bytes, escapes included.
    QCOMPARE(toNativeName(text), bytes);
    QCOMPARE(readableName(text), readable);
    // The read text differs from its readable form exactly when it holds escapes.
    QCOMPARE(text != readable, escaped);
    // Showing an already readable text changes nothing.
    QCOMPARE(readableName(readable), readable);
}

void NativeNamesTest::namesThatLookAlikeReadApart() {
    // Several of these show alike; for example, the first two both show as x, a replacement
    // character, then .tmp. The set having as many texts as there are names proves fromNativeName
    // keeps every one apart.
    const QList<QByteArray> names = {"x\xff.tmp",     "x\xfe.tmp", "x\xef\xbf\xbd.tmp", "x\xed\xa0\x80.tmp",
                                     "x\xc3\xa9.tmp", "x\xc3.tmp", "x\xa9.tmp",         "x\xc3\xa9"};
    QSet<QString> texts;
    for (const QByteArray& name : names) texts.insert(fromNativeName(name));
    QCOMPARE(texts.size(), names.size());
}

void NativeNamesTest::textsNoNameReadsAsNameNoFile_data() {
    QTest::addColumn<QString>("text");
    // Cut at the NUL, this path would name the folder before it rather than the whole text.
    QTest::newRow("nul cuts the path") << QStringLiteral("/data/outside/") + QChar(0) + QStringLiteral("inside");
    QTest::newRow("high surrogate alone") << QString(QChar(0xD800)) + u'a';
    QTest::newRow("high surrogate at the end") << u'a' + QString(QChar(0xD800));
    // A low surrogate that fromNativeName never produces for any byte.
    QTest::newRow("low surrogate that is no byte") << QString(QChar(0xDC41));
    // These two escapes would be written as bytes that read back as one character, not as these
    // two escapes.
    QTest::newRow("escapes that join into a character") << QString(QChar(0xDCC3)) + QChar(0xDCA9);
}

// These texts would name another file than the one they read as: they name none.
void NativeNamesTest::textsNoNameReadsAsNameNoFile() {
    QFETCH(QString, text);
    // An empty native name is how toNativeName refuses such a text.
    QVERIFY(toNativeName(text).isEmpty());
}

QTEST_GUILESS_MAIN(NativeNamesTest)
#include "tst_nativenames.moc"
