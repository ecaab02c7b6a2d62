/*
 * Checks HelpSearch over pages given as a URL, a title and plain text. The data-driven test lists,
 * for each query, the titles of the pages it finds; queries match across hiragana and katakana,
 * half and full width, and letter case. Every blank-separated word of the query must be on a page
 * for it to be found, and a query of blanks alone finds nothing. The second test checks that the
 * excerpt and the words to mark come from the page's own spelling.
 */
#include "ui/main/HelpSearch.h"

#include <QTest>

using namespace kolvex;

// The help search on pages given as plain text: which pages a query finds, and the excerpt shown.
class HelpSearchTest : public QObject {
    Q_OBJECT

    static HelpSearch pages() {
        // Built fresh for each row, so no search state carries over from one query to the next.
        return HelpSearch({
            {QUrl(QStringLiteral("qthelp://x/doc/operations.html")), QStringLiteral("処理の種類"),
             QStringLiteral("削除した項目はデスクトップのごみ箱に入ります。")},
            {QUrl(QStringLiteral("qthelp://x/doc/files.html")), QStringLiteral("設定ファイル"),
             QStringLiteral("Kolvex.ini は ＵＳＥＲフォルダにあります。")},
            {QUrl(QStringLiteral("qthelp://x/doc/tray.html")), QStringLiteral("Tray"),
             QStringLiteral("The tray icon opens the Main Window.")},
        });
    }

private Q_SLOTS:
    void findsPagesWhateverTheForm_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        const QStringList trash{QStringLiteral("処理の種類")};
        QTest::newRow("hiragana as written") << QStringLiteral("ごみ箱") << trash;
        QTest::newRow("katakana") << QStringLiteral("ゴミ箱") << trash;
        // Half-width katakana writes the voiced mark as a separate character, yet still matches
        // the hiragana on the page.
        QTest::newRow("half-width katakana") << QStringLiteral("ｺﾞﾐ箱") << trash;
        // The ideographic space separates words just as an ASCII space does.
        QTest::newRow("two words, ideographic space") << QStringLiteral("ゴミ箱　デスクトップ") << trash;
        QTest::newRow("full-width letters in the page")
            << QStringLiteral("user") << QStringList{QStringLiteral("設定ファイル")};
        QTest::newRow("full-width letters in the query")
            << QStringLiteral("ｔｒａｙ") << QStringList{QStringLiteral("Tray")};
        QTest::newRow("letter case") << QStringLiteral("MAIN window") << QStringList{QStringLiteral("Tray")};
        // Each word is on a different page and no page holds both, so nothing is found.
        QTest::newRow("one word missing") << QStringLiteral("ごみ箱 tray") << QStringList{};
        QTest::newRow("blanks only") << QStringLiteral(" 　 ") << QStringList{};
    }
    void findsPagesWhateverTheForm() {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        QStringList found;
        for (const HelpHit& hit : pages().find(query)) found.append(hit.title);
        QCOMPARE(found, titles);
    }

    // The excerpt quotes the page as written, around the word found in another form, and the
    // words to mark are the page's own spellings.
    void excerptAndMarksQuoteThePageAsWritten() {
        const HelpSearch search({{QUrl(QStringLiteral("qthelp://x/doc/a.html")), QStringLiteral("a"),
                                  QStringLiteral("ごみ箱、ゴミ箱、またはｺﾞﾐ箱。Trash and TRASH.")}});
        const QList<HelpHit> hits = search.find(QStringLiteral("ゴミ箱 trash"));
        QCOMPARE(hits.size(), 1);
        // The query uses katakana, yet the excerpt begins at the first form found in the page,
        // quoted as written.
        QVERIFY2(hits.first().excerpt.startsWith(QStringLiteral("ごみ箱、")), qPrintable(hits.first().excerpt));
        // Each spelling the page uses is listed once, in the order it first appears.
        QCOMPARE(hits.first().spellings,
                 (QStringList{QStringLiteral("ごみ箱"), QStringLiteral("ゴミ箱"), QStringLiteral("ｺﾞﾐ箱"),
                              QStringLiteral("Trash"), QStringLiteral("TRASH")}));
    }
};

QTEST_APPLESS_MAIN(HelpSearchTest)
#include "tst_helpsearch.moc"
