/*
 * Drives the main window's shell services through Qt Test: the about box, the update-check prompt,
 * the help window with its contents, keyword index and full-text search, the English help, missing
 * help, and the two list editors. Each test builds a fresh WindowFixture, whose fake prompter,
 * launcher, error log and file tree record what the code did. Actions are found by object name
 * through item() and triggered, and the fakes' records are then compared. Help tests first copy
 * the compiled help with installHelp. searchHelp reuses a window the fixture already has open, so
 * repeated searches in one test run in the same HelpWindow.
 */
#include "WindowFixture.h"

#include "ui/main/AboutBox.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/ListEditors.h"
#include "ui/main/MainActions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpIndexWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// The collection file plus two compressed help files; helpMissing installs only the collection to
// show that the pages live in the .qch files.
const QStringList kHelpFiles{QStringLiteral("kolvex.qhc"), QStringLiteral("kolvex.qch"),
                             QStringLiteral("kolvex_en.qch")};

// The compiled help, put into a folder of the fixture: beside its "executable" by default.
void installHelp(WindowFixture& f, const QStringList& files = kHelpFiles, const QString& folder = {}) {
    // An empty folder means the fixture's program folder; installedHelpIsFound passes a
    // prefix-style share folder instead.
    const QString target = folder.isEmpty() ? f.context.programFolder : folder;
    // QFile::copy does not overwrite an existing target, so each fixture can install the help only
    // once; a failed QVERIFY here leaves this helper and marks the calling test failed.
    for (const QString& name : files)
        QVERIFY(QFile::copy(QStringLiteral(KOLVEX_HELP_DIR "/") + name, target + u'/' + name));
}

// Types a query into the help's search page and starts it.
HelpWindow& searchHelp(WindowFixture& f, const QString& query) {
    // A second call in the same test keeps the open window, so its returned reference is the same
    // HelpWindow as the first call's.
    MainWindow& window = f.window ? *f.window : f.open();
    item(window, QStringLiteral("btnHelp"))->trigger();
    // Dereferenced unchecked: the help must be installed, since helpMissing shows helpWindow()
    // stays null without it.
    HelpWindow& help = *window.helpWindow();
    help.findChild<QLineEdit*>(QStringLiteral("searchText"))->setText(query);
    help.findChild<QPushButton*>(QStringLiteral("searchButton"))->click();
    return help;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that QFETCH
// reads in slot X.
class ShellServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The menu, toolbar and tray entries must all reach the same about box.
    void aboutBox_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("menu") << QStringLiteral("btnVer");
        QTest::newRow("toolbar Help button") << QStringLiteral("Toolbar1_Help");
        QTest::newRow("tray") << QStringLiteral("srtVer");
    }

    void aboutBox() {
        QFETCH(QString, action);
        WindowFixture f;
        MainWindow& window = f.open();
        for (int opening = 0; opening < 2; ++opening) {  // OK only hides it: it opens again
            // Armed before the trigger, the closer records the object name and window title of the
            // modal box that the trigger shows.
            ModalCloser closer;
            closer.arm();
            item(window, action)->trigger();
            QCOMPARE(closer.name, QStringLiteral("frmVer"));
            QCOMPARE(closer.title, QStringLiteral("バージョン情報"));
        }
        QCOMPARE(window.helpWindow(), nullptr);  // the Help button is not the help file
        // Two openings leave one AboutBox child, so the box is kept and shown again rather than
        // built anew each time.
        QCOMPARE(window.findChildren<AboutBox*>().size(), 1);
    }

    void aboutBoxTitleAndLink() {
        WindowFixture f;
        AboutBox& about = f.open().aboutBox();
        QCOMPARE(about.titleText(), QStringLiteral("Kolvex ver1.25"));
        QCOMPARE(about.minimumSize(), about.maximumSize());  // as large as its texts, not resizable
        QVERIFY(about.width() >= 440);
        about.openLink();
        // openLink hands exactly one URL, the fixture's web page, to the launcher fake.
        QCOMPARE(f.launcher.opened, QList<QUrl>{f.pages.web});
    }

    // A build that names no web pages shows no link and offers no update check.
    void noProjectPagesNoLinkNorUpdateCheck() {
        WindowFixture f;
        // A context with an empty ProjectPages, so the window is built here directly instead of
        // through f.open().
        AppContext unnamed(f.fileSystem, f.clock, f.prompter, f.launcher, f.errorLog, f.ini, f.settings,
                           f.context.programFolder, f.userFolder, ProjectPages{});
        MainWindow window(unnamed, f.engine);
        // isVisible() is false for every child of a hidden window, so the box is shown first to
        // make the label check mean the label itself.
        window.aboutBox().show();
        QVERIFY(!window.aboutBox().findChild<QLabel*>(QStringLiteral("lblAdo"))->isVisible());
        window.aboutBox().openLink();
        QVERIFY(f.launcher.opened.isEmpty());
        for (const QString& name : {QStringLiteral("mnuNewVer"), QStringLiteral("Toolbar1_N")})
            QVERIFY2(!item(window, name)->isVisible(), qPrintable(name));
        // The about entry stays visible, so only the page-dependent entries are hidden.
        QVERIFY(item(window, QStringLiteral("btnVer"))->isVisible());
    }

    // After the link was used, Enter closes the box instead of opening the page again.
    void aboutBoxEnterClosesAfterTheLink() {
        WindowFixture f;
        AboutBox& about = f.open().aboutBox();
        about.show();
        // Focus is only meaningful once the box is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("btnEnd"));
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        auto* link = about.findChild<QLabel*>(QStringLiteral("lblAdo"));
        // Clicking 5 pixels from the left, halfway down, lands on the start of the link text.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
        QCOMPARE(f.launcher.opened.size(), 1);
        QCOMPARE(QApplication::focusWidget(), ok);
        // Return goes to the focused OK button; the launcher count staying at 1 shows the link did
        // not take Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(f.launcher.opened.size(), 1);
    }

    void aboutBoxShowsTheUserFolder() {
        WindowFixture f;
        AboutBox& about = f.open().aboutBox();
        // The full path is kept in userFolderText and the tooltip, while the label text may be
        // shortened to fit its width.
        QCOMPARE(about.userFolderText(), QStringLiteral("保存場所：") + f.userFolder);
        about.show();
        auto* folder = about.findChild<QLabel*>(QStringLiteral("lblFolder"));
        QCOMPARE(folder->toolTip(), f.userFolder);
        QVERIFY(!folder->text().isEmpty());
        QVERIFY(folder->fontMetrics().horizontalAdvance(folder->text()) <= folder->width());
        // A long path does not change the box.
        const AboutBox shortPath(f.launcher, f.pages.web, QStringLiteral("/u"));
        QCOMPARE(about.size(), shortPath.size());
    }

    void updateCheck_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("answer");
        QTest::newRow("menu, yes") << QStringLiteral("mnuNewVer") << true;
        QTest::newRow("menu, no") << QStringLiteral("mnuNewVer") << false;
        // Three rows: both entries with Yes, and the menu with No.
        QTest::newRow("toolbar N, yes") << QStringLiteral("Toolbar1_N") << true;
    }

    void updateCheck() {
        QFETCH(QString, action);
        QFETCH(bool, answer);
        WindowFixture f;
        MainWindow& window = f.open();
        // One queued answer for the one yes/no question the check asks.
        f.prompter.yesNoAnswers = {answer};
        item(window, action)->trigger();
        QCOMPARE(f.prompter.texts(),
                 QStringList{QStringLiteral("本バージョンはver1.2です\n最新バージョンを確認しますか？")});
        QCOMPARE(f.prompter.shown.first().icon, Prompter::QuestionIcon::Information);
        // Yes opens the download page; No opens nothing.
        const QList<QUrl> expected = answer ? QList<QUrl>{f.pages.download} : QList<QUrl>{};
        QCOMPARE(f.launcher.opened, expected);
    }

    void help_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("tab");
        QTest::newRow("contents") << QStringLiteral("btnHelp") << 0;
        // Both entries open the same start page; they differ only in the tab shown, 0 for contents
        // and 1 for the keyword index.
        QTest::newRow("topic search: the keyword index") << QStringLiteral("btnOn") << 1;
    }

    void help() {
        QFETCH(QString, action);
        QFETCH(int, tab);
        WindowFixture f;
        installHelp(f);
        MainWindow& window = f.open();
        item(window, action)->trigger();
        HelpWindow* help = window.helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->findChild<QTabWidget*>()->currentIndex(), tab);
        QCOMPARE(help->currentPage(), QStringLiteral("qthelp://org.kolvex.help/doc/index.html"));
        QVERIFY(help->findChild<QTextBrowser*>()->toPlainText().contains(
            QStringLiteral("登録外拡張子リストとブラックリスト")));
        // No prompt at all, since the installed help was found.
        QVERIFY(f.prompter.shown.isEmpty());
    }

    void helpKeywordLeadsToItsPage() {
        WindowFixture f;
        installHelp(f);
        MainWindow& window = f.open();
        item(window, QStringLiteral("btnOn"))->trigger();
        HelpWindow* help = window.helpWindow();
        auto* keyword = help->findChild<QLineEdit*>(QStringLiteral("keyword"));
        auto* index = help->findChild<QHelpIndexWidget*>();
        // The test polls until the index model holds rows, because a keyword typed into an empty
        // index would lead nowhere.
        QTRY_VERIFY(index->model()->rowCount() > 0);
        keyword->setText(QStringLiteral("ブラックリスト"));
        QTest::keyClick(keyword, Qt::Key_Return);
        // Polled, as the page change need not happen within the key click.
        QTRY_COMPARE(help->currentPage(), QStringLiteral("qthelp://org.kolvex.help/doc/lists.html"));
    }

    void helpFullTextSearch() {
        WindowFixture f;
        installHelp(f);
        HelpWindow& help = searchHelp(f, QStringLiteral("Kolvex"));
        const QStringList named = help.searchHits();
        QVERIFY(named.size() > 1);
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("searchStatus"))->text(),
                 QStringLiteral("%1 ページ見つかりました。").arg(named.size()));
        QCOMPARE(searchHelp(f, QStringLiteral("kOLVEX")).searchHits(), named);  // letter case does not matter
        // The return value is dropped because help already refers to this same window.
        searchHelp(f, QStringLiteral("存在しない語"));
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("searchStatus"))->text(),
                 QStringLiteral("見つかりませんでした。"));
    }

    // Japanese has no blanks between words: a word is found inside a sentence, on every page
    // that holds it; blank-separated words must all be on a page.
    void helpSearchFindsWordsInsideSentences_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("pages");
        // Expected pages are listed alphabetically because the test sorts the hits before
        // comparing.
        QTest::newRow("空フォルダ") << QStringLiteral("空フォルダ")
                                    << QStringList{QStringLiteral("index.html"), QStringLiteral("operations.html")};
        const QStringList trash{QStringLiteral("mainwindow.html"), QStringLiteral("operations.html"),
                                QStringLiteral("options.html"), QStringLiteral("start.html"),
                                QStringLiteral("undo.html")};
        QTest::newRow("ごみ箱") << QStringLiteral("ごみ箱") << trash;
        // Hiragana, katakana and half-width katakana spellings all expect the same five pages.
        QTest::newRow("ゴミ箱, in katakana") << QStringLiteral("ゴミ箱") << trash;
        QTest::newRow("ｺﾞﾐ箱, half-width") << QStringLiteral("ｺﾞﾐ箱") << trash;
        QTest::newRow("削除") << QStringLiteral("削除")
                              << QStringList{QStringLiteral("history.html"),    QStringLiteral("index.html"),
                                             QStringLiteral("lists.html"),      QStringLiteral("mainwindow.html"),
                                             QStringLiteral("operations.html"), QStringLiteral("options.html"),
                                             QStringLiteral("start.html"),      QStringLiteral("undo.html")};
        // Words are intersected: ごみ箱 is on five pages and 空フォルダ on index.html and operations.html,
        // so only operations.html holds both.
        QTest::newRow("two words, ideographic space")
            << QStringLiteral("ごみ箱　空フォルダ") << QStringList{QStringLiteral("operations.html")};
        QTest::newRow("no such word") << QStringLiteral("存在しない語") << QStringList{};
        // An ASCII space and an ideographic space leave no word to search for, so nothing is
        // found.
        QTest::newRow("blanks only") << QStringLiteral(" 　") << QStringList{};
    }

    void helpSearchFindsWordsInsideSentences() {
        QFETCH(QString, query);
        QFETCH(QStringList, pages);
        WindowFixture f;
        installHelp(f);
        HelpWindow& help = searchHelp(f, query);
        QStringList found = help.searchHits();
        // Hit order is not under test, only which pages are hit.
        found.sort();
        QCOMPARE(found, pages);
    }

    void helpSearchHitOpensItsPageWithTheWordMarked() {
        WindowFixture f;
        installHelp(f);
        HelpWindow& help = searchHelp(f, QStringLiteral("ごみ箱"));
        auto* results = help.findChild<QListWidget*>(QStringLiteral("searchResults"));
        QVERIFY(results->count() > 0);
        QVERIFY(results->item(0)->text().contains(QStringLiteral("ごみ箱")));  // with the text around it
        // Emitted directly rather than by a double click, so the activation does not depend on
        // item geometry or platform click handling.
        Q_EMIT results->itemActivated(results->item(0));
        // Each result row keeps its page URL under Qt::UserRole, which is where activation must
        // navigate.
        QCOMPARE(help.currentPage(), results->item(0)->data(Qt::UserRole).toUrl().toString());
        auto* page = help.findChild<QTextBrowser*>();
        QVERIFY(!page->extraSelections().isEmpty());
        // Every marked range, not just the first, must cover exactly the searched word.
        for (const QTextEdit::ExtraSelection& mark : page->extraSelections())
            QCOMPARE(mark.cursor.selectedText(), QStringLiteral("ごみ箱"));
    }

    // An English interface opens the English pages, and its search looks only at them.
    void englishHelp() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // QLocale::setDefault is process-wide, so the guard restores it even when a failed check
        // returns early, keeping later tests in Japanese.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // The locale is changed before the fixture and window exist, so the window picks the
        // English help from the start.
        WindowFixture f;
        installHelp(f);
        HelpWindow& help = searchHelp(f, QStringLiteral("Trash"));
        auto* results = help.findChild<QListWidget*>(QStringLiteral("searchResults"));
        QVERIFY(results->count() > 0);
        for (int row = 0; row < results->count(); ++row) {
            const QUrl page = results->item(row)->data(Qt::UserRole).toUrl();
            // The English pages sit under their own namespace and folder, so this prefix proves no
            // Japanese page was hit.
            QVERIFY2(page.toString().startsWith(QStringLiteral("qthelp://org.kolvex.help.en/doc/en/")),
                     qPrintable(page.toString()));
        }
        const QStringList capitalised = help.searchHits();
        QCOMPARE(searchHelp(f, QStringLiteral("trash")).searchHits(), capitalised);
        // A Japanese word finds nothing, because the English search looks only at English pages.
        QVERIFY(searchHelp(f, QStringLiteral("ごみ箱")).searchHits().isEmpty());
        help.showContents();
        QCOMPARE(help.currentPage(), QStringLiteral("qthelp://org.kolvex.help.en/doc/en/index.html"));
    }

    void installedHelpIsFound() {
        WindowFixture f;
        // The help goes into the share folder of a fake prefix rather than beside the program.
        installHelp(f, kHelpFiles, f.tree.folder(QStringLiteral("usr/share/kolvex")));
        // The program runs from <prefix>/bin, with nothing beside it.
        AppContext installed(f.fileSystem, f.clock, f.prompter, f.launcher, f.errorLog, f.ini, f.settings,
                             f.tree.folder(QStringLiteral("usr/bin")), f.userFolder);
        MainWindow window(installed, f.engine);
        item(window, QStringLiteral("btnHelp"))->trigger();
        QVERIFY(f.prompter.shown.isEmpty());
        QVERIFY(window.helpWindow() && window.helpWindow()->isVisible());
        // The start page is the Japanese one, as in the help test, even though it was found
        // through the prefix.
        QCOMPARE(window.helpWindow()->currentPage(), QStringLiteral("qthelp://org.kolvex.help/doc/index.html"));
    }

    void helpMissing_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::newRow("no help at all") << QStringList{};
        // A collection without its .qch files still counts as missing help.
        QTest::newRow("the pages are missing") << QStringList{QStringLiteral("kolvex.qhc")};
    }

    void helpMissing() {
        QFETCH(QStringList, installed);
        WindowFixture f;
        installHelp(f, installed);
        MainWindow& window = f.open();
        item(window, QStringLiteral("btnHelp"))->trigger();
        // Exactly one prompt, of kind "error", and no help window is created.
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, QStringLiteral("error"));
        QCOMPARE(window.helpWindow(), nullptr);
    }

    void listEditors_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("existing");  // null: no file yet
        // QByteArray() is null while QByteArray("") is empty but not null; that difference
        // separates "no file yet" from the last row's existing empty list.
        QTest::newRow("EX1 menu, first use") << QStringLiteral("btnList_0") << extensionListName() << QByteArray();
        QTest::newRow("BL1 menu, first use") << QStringLiteral("btnList_1") << blacklistName() << QByteArray();
        QTest::newRow("EX1 button, existing list kept")
            << QStringLiteral("Toolbar1_EX1") << extensionListName() << QByteArray("txt\r\njpg\r\n");
        QTest::newRow("BL1 button, existing list kept")
            << QStringLiteral("Toolbar1_BL1") << blacklistName() << QByteArray("tmp\r\nコピー\r\n");
        QTest::newRow("existing empty list") << QStringLiteral("btnList_1") << blacklistName() << QByteArray("");
    }

    void listEditors() {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QByteArray, existing);
        WindowFixture f;
        // The list is read back from the user folder, where the tree's "user/" entries are
        // expected to land.
        const QString path = f.userFolder + u'/' + file;
        if (!existing.isNull())
            f.tree.file(QStringLiteral("user/") + file, existing);
        MainWindow& window = f.open();
        item(window, action)->trigger();
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A missing list is created empty; an existing one, even an empty one, is left byte for
        // byte.
        QCOMPARE(written.readAll(), existing.isNull() ? QByteArray() : existing);
        // The launcher is asked to open exactly the list's local file URL, once.
        QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // Neither creating nor opening the list may log an error.
        QVERIFY(f.errorLabels().isEmpty());
    }

    void listEditorFailures_data() {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<bool>("launcherFails");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("asked");  // whether to edit it in Kolvex instead (answered No)
        // A folder where the list should be stops things before any launch or question; a failed
        // launch is tried once and followed by one question.
        QTest::newRow("a folder named like the list") << true << false << 0 << 0;
        QTest::newRow("no editor could be started") << false << true << 1 << 1;
    }

    void listEditorFailures() {
        QFETCH(bool, folderInTheWay);
        QFETCH(bool, launcherFails);
        QFETCH(int, opened);
        QFETCH(int, asked);
        WindowFixture f;
        if (folderInTheWay)
            f.tree.folder(QStringLiteral("user/Type.txt"));
        f.launcher.succeeds = !launcherFails;
        // Called directly with the fixture's context, without a main window.
        openListFile(f.context, extensionListName());
        QCOMPARE(f.launcher.opened.size(), opened);
        // Both failures log a single error under the same label.
        QCOMPARE(f.errorLabels(), QStringList{QStringLiteral("btnList_Click")});
        QCOMPARE(f.prompter.shown.size(), asked);
    }
};

// QTEST_MAIN supplies main() with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(ShellServicesTest)
#include "tst_shellservices.moc"
