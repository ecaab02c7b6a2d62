// Kolvex in English: with the compiled English translation installed, no window, page, menu or
// question the tests can reach shows Japanese, but for the name 日本語 that the language chooser
// shows for Japanese itself.
#include "VisibleTexts.h"
#include "WindowFixture.h"
#include "options/OptionsFixture.h"

#include "ui/main/AboutBox.h"
#include "ui/main/ListFileEditor.h"
#include "ui/options/PreviewWindow.h"

#include <QComboBox>
#include <QLocale>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// The options test shows nodes 1 through this number one by one, so a page numbered above it is
// never searched for Japanese.
constexpr int kOptionNodes = 20;

// The texts that hold Japanese, less the chooser's own name for Japanese.
QStringList untranslated(const QStringList& texts) {
    // The exemption matches the whole entry, object name and text, so only the language chooser's
    // own 日本語 is let through and any other text holding it still fails.
    QStringList found = japaneseTexts(texts);
    found.removeIf([](const QString& text) { return text == QStringLiteral("cboLanguage: 日本語"); });
    return found;
}

// Fails with every untranslated text listed.
#define CHECK_ENGLISH(texts)                                                     \
    do {                                                                         \
        const QStringList found = untranslated(texts);                           \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n")))); \
    } while (false)

}  // namespace

// Each test builds its own fixture, gathers what the user would see from windows, menus or
// recorded questions, and fails listing every text that still holds Japanese.
class EnglishTest : public QObject {
    Q_OBJECT

    QTranslator m_translator;

private Q_SLOTS:
    // Runs once before every test, so the translator is installed before any window is built and
    // each constructor already sees English; the default locale makes locale-formatted numbers and
    // dates English too.
    void initTestCase() {
        QVERIFY(m_translator.load(QStringLiteral("kolvex_en"), QStringLiteral(KOLVEX_TRANSLATIONS_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Two queued entries give the schedule list rows whose texts are checked as well; findChildren
    // on the menu bar also reaches the submenus, and the about box must be shown for its texts to
    // count as visible.
    void mainWindowMenusTrayAndAboutBox() {
        WindowFixture f;
        f.queueEntries(2);
        MainWindow& window = f.open();
        window.show();
        QStringList texts = visibleTexts(window);
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) texts += visibleTexts(*menu);
        texts += visibleTexts(*window.tray().menu());
        window.aboutBox().show();
        texts += visibleTexts(window.aboutBox());
        CHECK_ENGLISH(texts);
    }

    // Both yes/no answers are no, so neither question opens a further window; with the launcher
    // failing, opening Del.txt asks whether to use the built-in editor instead.
    void questionsOfTheMainWindow() {
        WindowFixture f;
        MainWindow& window = f.open();
        f.prompter.yesNoAnswers = {false, false};
        item(window, QStringLiteral("mnuNewVer"))->trigger();
        f.launcher.succeeds = false;
        f.tree.file(QStringLiteral("user/Del.txt"), "tmp\r\n");
        item(window, QStringLiteral("btnList_1"))->trigger();
        // Without this an empty question list would pass the English check without checking
        // anything.
        QVERIFY(!f.prompter.shown.isEmpty());
        CHECK_ENGLISH(f.prompter.texts());
    }

    // Texts shared by several pages would appear once per page, so duplicates are dropped before
    // the check to keep a failure list short.
    void everyPageOfTheOptions() {
        OptionsFixture f;
        OptionsDialog& dialog = f.open();
        dialog.show();
        QStringList texts;
        for (int node = 1; node <= kOptionNodes; ++node) {
            f.showNode(node);
            texts += visibleTexts(dialog);
        }
        texts.removeDuplicates();
        CHECK_ENGLISH(texts);
    }

    // Two files of the same content give the duplicate-file preview something to list, so its
    // result texts are checked as well as its frame.
    void previewWindowAndListEditor() {
        OptionsFixture f;
        f.tree.file(QStringLiteral("dups/a.txt"), "same");
        f.tree.file(QStringLiteral("dups/b.txt"), "same");
        OptionsDialog& dialog = f.open();
        dialog.show();
        f.showNode(4);  // duplicate files
        f.fill({{QStringLiteral("txtPath1"), f.tree.path(QStringLiteral("dups"))},
                {QStringLiteral("txtTime0"), QStringLiteral("0")},
                {QStringLiteral("txtTime1"), QStringLiteral("60")}});
        f.child<QComboBox>(QStringLiteral("comSyori"))->setCurrentIndex(0);  // active
        f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
        PreviewWindow* preview = dialog.findChild<PreviewWindow*>();
        // If the preview refused to open, the prompter's messages are printed to show why.
        QVERIFY2(preview, qPrintable(f.prompter.texts().join(u'\n')));
        // Waits up to 20 seconds for the run to end, so the texts read are the finished results
        // and not a passing progress state.
        QVERIFY(QTest::qWaitFor([preview] { return !preview->isRunning(); }, 20000));
        QStringList texts = visibleTexts(*preview);

        // The list editor is built directly over a one-line list, with no main window needed to
        // open it.
        ListFileEditor editor(f.prompter, f.tree.path(QStringLiteral("Type.txt")), ListFileText::fromBytes("txt\r\n"));
        texts += visibleTexts(editor);
        CHECK_ENGLISH(texts);
    }
};

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
