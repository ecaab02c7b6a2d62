/*
 * Checks the history file format. renderHistory turns result rows into bytes, decodeText turns
 * bytes into text, and parseHistory turns text back into rows, setting a failure when the text is
 * damaged. The current layout is a header line followed by five CR LF lines per row; an older
 * fixed-column layout is only ever read. Round trips check that rows survive writing and reading,
 * and that a file read and written again keeps its exact bytes. RenderedHistory must keep pieces
 * whose join equals a full render of a ResultLogModel after every change to it.
 */
#include "log/HistoryFile.h"
#include "log/RenderedHistory.h"
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace kolvex;

// QFETCH can carry a row list in a data column only once it is registered as a metatype.
Q_DECLARE_METATYPE(QList<kolvex::ResultRow>)
Q_DECLARE_METATYPE(std::optional<kolvex::FailureKind>)

namespace {

// A single blank, the value detail rows hold in their time, name and 情報 cells.
const QString kBlank(1, u' ');

// A summary row with all five cells filled, in the order time, name, result, 情報, path.
ResultRow summaryRow() {
    return {QStringLiteral("2026/12/01 10:00:05"), QStringLiteral("空フォルダ削除"),
            QStringLiteral("2件のフォルダを削除しました。"), QStringLiteral("フォルダ：data"),
            QStringLiteral("/home/u/data/")};
}

// A detail row has blanks where a summary has time, name and 情報, and its result is indented by an
// ideographic space.
ResultRow detailRow() {
    return {kBlank, kBlank, QStringLiteral("　a.txtを削除しました。"), kBlank, QStringLiteral("/home/u/data/a.txt")};
}

// Builds one line of the older layout, with columns of 20, 14 and 50 characters, so the path
// starts at column 84; shorter cells are padded with blanks.
QString oldLine(const QString& time, const QString& name, const QString& result, const QString& path) {
    return time.leftJustified(20) + name.leftJustified(14) + result.leftJustified(50) + path;
}

}  // namespace

class HistoryFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row becomes five lines: the time, a blank and the name; then the result, 情報 and path,
    // each behind twenty blanks; then an empty line. The detail row's first line is its three
    // blanks, and its one-blank 情報 becomes a line of 21 blanks.
    void writesTheCurrentLayout() {
        const QByteArray expected =
            "Kolvex ver 1.2\r\n"
            "2026/12/01 10:00:05 " +
            QStringLiteral("空フォルダ削除").toUtf8() + "\r\n" + QByteArray(20, ' ') +
            QStringLiteral("2件のフォルダを削除しました。").toUtf8() + "\r\n" + QByteArray(20, ' ') +
            QStringLiteral("フォルダ：data").toUtf8() + "\r\n" + QByteArray(20, ' ') +
            "/home/u/data/\r\n"
            "\r\n"
            "   \r\n" +
            QByteArray(20, ' ') + QStringLiteral("　a.txtを削除しました。").toUtf8() + "\r\n" + QByteArray(21, ' ') +
            "\r\n" + QByteArray(20, ' ') +
            "/home/u/data/a.txt\r\n"
            "\r\n";
        QCOMPARE(renderHistory({summaryRow(), detailRow()}), expected);
        // An empty log still gets the header line and nothing else.
        QCOMPARE(renderHistory({}), QByteArray("Kolvex ver 1.2\r\n"));
    }

    // Every cell is encoded as QString::toUtf8 would, odd file names included (an unpaired
    // surrogate at the end of one cell does not join the start of the next).
    void cellsAreEncodedAsUtf8() {
        const QString lone = QString(QChar(0xD83D));
        const ResultRow odd{QStringLiteral("2026/12/01 10:00:05"), QStringLiteral("名") + lone,
                            QString(QChar(0xDE00)) + QStringLiteral("😀 x"), lone, QStringLiteral("/d/é")};
        // The expected bytes encode each output line on its own, so the high surrogate ending the
        // name line and the low surrogate starting the result line never form a pair.
        const QByteArray expected = "Kolvex ver 1.2\r\n" + (odd.time + u' ' + odd.name).toUtf8() + "\r\n" +
                                    (QString(20, u' ') + odd.result).toUtf8() + "\r\n" +
                                    (QString(20, u' ') + odd.info).toUtf8() + "\r\n" +
                                    (QString(20, u' ') + odd.path).toUtf8() + "\r\n\r\n";
        QCOMPARE(renderHistory({odd}), expected);
    }

    void roundTrip_data() {
        QTest::addColumn<QList<ResultRow>>("rows");
        QTest::addColumn<QList<ResultRow>>("readBack");
        // An empty log reads back as no rows and without a failure.
        QTest::newRow("empty log") << QList<ResultRow>{} << QList<ResultRow>{};
        QTest::newRow("summary row") << QList<ResultRow>{summaryRow()} << QList<ResultRow>{summaryRow()};
        // A detail row's first line is its three blanks; the name after them reads as empty.
        QTest::newRow("detail row") << QList<ResultRow>{detailRow()}
                                    << QList<ResultRow>{{QStringLiteral("   "), QString(), detailRow().result, kBlank,
                                                         detailRow().path}};
        // Rows are written in the language shown at the time; reading goes by the layout alone.
        const ResultRow english{QStringLiteral("2026/12/01 10:00:05"), QStringLiteral("Delete empty folders"),
                                QStringLiteral("Deleted 3 folders."), QStringLiteral("Folder: in"),
                                QStringLiteral("/data/in/")};
        const ResultRow englishDetail{QStringLiteral("   "), QString(), QStringLiteral("\u3000Deleted old report.txt."),
                                      kBlank, QStringLiteral("/data/in/old report.txt")};
        QTest::newRow("rows in English") << QList<ResultRow>{english, englishDetail, summaryRow()}
                                         << QList<ResultRow>{english, englishDetail, summaryRow()};
        // A line break in a file name must not shift the records after it.
        ResultRow broken = summaryRow();
        // A line break inside a path cell.
        broken.path = QStringLiteral("/data/odd\nname");
        ResultRow mended = broken;
        // It reads back as a blank, so the path keeps its line and the summary row after it still
        // parses.
        mended.path = QStringLiteral("/data/odd name");
        QTest::newRow("line break in a cell")
            << QList<ResultRow>{broken, summaryRow()} << QList<ResultRow>{mended, summaryRow()};
    }
    void roundTrip() {
        QFETCH(QList<ResultRow>, rows);
        QFETCH(QList<ResultRow>, readBack);
        // The same path a saved file takes: rows to bytes, bytes decoded to text, text parsed back
        // to rows.
        const HistoryReading reading = parseHistory(decodeText(renderHistory(rows)));
        QVERIFY(!reading.failure);
        QCOMPARE(reading.rows, readBack);
    }

    // Reading a file and writing its rows again gives the same bytes, however often.
    void rereadFileIsWrittenUnchanged_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A summary row whose cells after the time are all empty.
        const ResultRow emptyCells{QStringLiteral("2026/12/01 10:00:07"), QString(), QString(), QString(), QString()};
        // A detail row with an empty result and path, so indented lines with nothing after the
        // twenty blanks must survive a reread.
        const ResultRow emptyDetail{kBlank, kBlank, QString(), kBlank, QString()};
        QTest::newRow("header only") << renderHistory({});
        QTest::newRow("summary rows") << renderHistory({summaryRow(), summaryRow()});
        QTest::newRow("a run: summary over its details")
            << renderHistory({summaryRow(), detailRow(), detailRow(), detailRow()});
        // ResultRow{} has every cell empty, the time included.
        QTest::newRow("empty cells") << renderHistory({emptyCells, emptyDetail, ResultRow{}, summaryRow()});
        // Files that rereading used to widen: detail lines of more blanks, up to twenty.
        const QByteArray widened = renderHistory({detailRow()});
        // The header ends in CR LF, so this replaces only the detail row's first line of three
        // blanks with five; a reread must write all five back, not three.
        QTest::newRow("detail line of five blanks") << QByteArray(widened).replace("\r\n   \r\n", "\r\n     \r\n");
        QTest::newRow("detail line of twenty blanks")
            << QByteArray(widened).replace("\r\n   \r\n", "\r\n" + QByteArray(20, ' ') + "\r\n");
    }
    void rereadFileIsWrittenUnchanged() {
        QFETCH(QByteArray, bytes);
        QByteArray written = bytes;
        // Five rounds, each compared with the original bytes, so a file that changes a little on
        // every pass is caught, not only one that changes on the first.
        for (int round = 0; round < 5; ++round) {
            const HistoryReading reading = parseHistory(decodeText(written));
            QVERIFY(!reading.failure);
            written = renderHistory(reading.rows);
            QCOMPARE(written, bytes);
        }
    }

    // The text kept for saving by date is, after any change of the log, the file a full
    // rewrite would give.
    void keptTextFollowsTheLog() {
        ResultLogModel log;
        RenderedHistory text(log);
        // Each check joins the kept pieces and compares them with a fresh render of the whole log.
        const auto matches = [&] { return text.pieces().join() == renderHistory(log.rows()); };
        QVERIFY(matches());
        log.prependRow(summaryRow());
        QVERIFY(matches());
        for (int i = 0; i < 2000; ++i)  // one by one: small pieces are joined
            log.prependRow(detailRow());
        QVERIFY(matches());
        // After two thousand single prepends fewer than ten pieces remain, so the kept text does
        // not grow by one piece per row.
        QVERIFY(text.pieces().size() < 10);
        // Five thousand details and then a summary go in with one prependRows call.
        QList<ResultRow> batch(5000, detailRow());
        batch.append(summaryRow());
        log.prependRows(batch);
        QVERIFY(matches());
        log.appendRows({summaryRow(), detailRow()});  // a file read in below
        QVERIFY(matches());
        // After drop, the next change must still leave pieces that match a full render.
        text.drop();
        log.prependRow(summaryRow());
        QVERIFY(matches());
        log.clear();
        QVERIFY(matches());
        // After clear, the kept text is the header line alone.
        QCOMPARE(text.pieces().join(), renderHistory({}));
        log.appendRows({detailRow()});
        QVERIFY(matches());
    }

    void readsTheOlderLayout() {
        // The first line is skipped whatever it says; the two lines after it follow oldLine's
        // fixed columns.
        const QString text =
            QStringLiteral("any first line\r\n") +
            oldLine(QStringLiteral("2003/01/02 03:04:05"), QStringLiteral("重複ファイル削除"),
                    QStringLiteral("3件のファイルを削除しました。"), QStringLiteral("C:\\data\\work\\   ")) +
            QStringLiteral("\r\n") +
            oldLine(QString(), QString(), QStringLiteral("x.txt"), QStringLiteral("plainpath")) +
            QStringLiteral("\r\n");
        const HistoryReading reading = parseHistory(text);
        QVERIFY(!reading.failure);
        QCOMPARE(reading.rows.size(), 2);
        // Trailing blanks of the path are trimmed, and the 情報 cell of this row comes back empty.
        QCOMPARE(reading.rows[0], (ResultRow{QStringLiteral("2003/01/02 03:04:05"), QStringLiteral("重複ファイル削除"),
                                             QStringLiteral("3件のファイルを削除しました。"), QString(),
                                             QStringLiteral("C:\\data\\work\\")}));
        // The second line's last column, plainpath, is read into the 情報 cell, while the first
        // row's folder path went to path.
        QCOMPARE(reading.rows[1].info, QStringLiteral("plainpath"));
        QCOMPARE(reading.rows[1].result, QStringLiteral("x.txt"));
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rowsKept");
        QTest::addColumn<bool>("fails");
        // A summary row and a detail row; each cut below is measured from the end of these bytes.
        const QByteArray two = renderHistory({summaryRow(), detailRow()});
        // Cutting four bytes removes both final line ends, so the detail row stops right after its
        // path text; the summary before it is kept.
        QTest::newRow("ends inside a record") << two.left(two.size() - 4) << 1 << true;
        // Cutting two bytes removes only the empty line that closes the detail row.
        QTest::newRow("no empty fifth line") << two.left(two.size() - 2) << 1 << true;
        QTest::newRow("empty file") << QByteArray() << 0 << true;
        QTest::newRow("header only") << QByteArray("Kolvex ver 1.2\r\n") << 0 << false;
        // Bare LF line ends are accepted and give both rows.
        QTest::newRow("LF line ends") << QByteArray(two).replace("\r\n", "\n") << 2 << false;
        // The explicit length of 14 keeps the NUL byte and everything after it, which would
        // otherwise end the literal.
        QTest::newRow("binary junk") << QByteArray("Kolvex\r\n\x00\x01\xff\xfe\r\n", 14) << 0 << true;
        const QByteArray good =
            oldLine(QStringLiteral("t"), QStringLiteral("n"), QStringLiteral("r"), QStringLiteral("/p/q")).toUtf8();
        QTest::newRow("older line without path")
            << "old\r\n" + good + "\r\n" + QByteArray(90, ' ') + "\r\n" + good + "\r\n"
            << 1 << true;
        // A line shorter than the fixed columns fails in the same way.
        QTest::newRow("older line too short") << "old\r\n" + good + "\r\nshort\r\n" << 1 << true;
        // An empty line right after the first line fails with no rows at all.
        QTest::newRow("older empty line") << "old\r\n\r\n" + good + "\r\n" << 0 << true;
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rowsKept);
        QFETCH(bool, fails);
        const HistoryReading reading = parseHistory(decodeText(bytes));
        QCOMPARE(reading.rows.size(), rowsKept);
        QCOMPARE(reading.failure.has_value(), fails);
    }

    void readsShiftJis() {
        QStringEncoder toShiftJis("Shift_JIS");
        QVERIFY(toShiftJis.isValid());
        const QString text = decodeText(renderHistory({summaryRow()}));
        const QByteArray bytes = toShiftJis.encode(text);
        // The encoded bytes must differ from the UTF-8 ones, so the file really goes through the
        // Shift_JIS path of decodeText.
        QVERIFY(bytes != text.toUtf8());
        const HistoryReading reading = parseHistory(decodeText(bytes));
        QVERIFY(!reading.failure);
        QCOMPARE(reading.rows, QList<ResultRow>{summaryRow()});
    }

    void baseName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("daily file") << QStringLiteral("/u/20261201.log") << QStringLiteral("20261201");
        // The base name is the file name up to its first dot; a dot in a folder name does not
        // count.
        QTest::newRow("two dots") << QStringLiteral("/u/my.log.old") << QStringLiteral("my");
        QTest::newRow("no dot") << QStringLiteral("/u/plain") << QStringLiteral("plain");
        QTest::newRow("dot in folder") << QStringLiteral("/u.v/a-b.log") << QStringLiteral("a-b");
    }
    void baseName() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(historyBaseName(path), name);
    }
};

QTEST_GUILESS_MAIN(HistoryFileTest)
#include "tst_historyfile.moc"
