// Kolvex's own editor of the word lists, for a desktop where no program opens text files: the
// question that offers it, and the lists written back in the form they had.
#include "WindowFixture.h"
#include "support/VisibleLayout.h"
#include "ui/main/ListEditors.h"
#include "ui/main/ListFileEditor.h"
#include "ui/main/ListFileText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Returns the editor only when exactly one exists, so two editors fail the check just as none
// does.
ListFileEditor* openEditor(const QWidget& window) {
    const QList<ListFileEditor*> editors = window.findChildren<ListFileEditor*>();
    return editors.size() == 1 ? editors.first() : nullptr;
}

}  // namespace

// Checks ListFileText's round trip of list files and the ListFileEditor that the main window
// offers when launching a list fails.
class ListEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a file's bytes and the bytes expected once "zip" is added as its last line,
    // in the file's own encoding and line ends.
    void writtenBackInItsForm_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("edited");  // the file after "zip" is added as the last line
        // An empty or missing file is written as UTF-8 with CR LF.
        QTest::newRow("new list: UTF-8, CR LF") << QByteArray() << QByteArray("zip\r\n");
        QTest::newRow("UTF-8, CR LF") << QByteArray("txt\r\nコピー\r\n") << QByteArray("txt\r\nコピー\r\nzip\r\n");
        QTest::newRow("LF") << QByteArray("txt\njpg\n") << QByteArray("txt\njpg\nzip\n");
        // A file without a line end after its last line keeps none after the new last line, while
        // the lines between still use CR LF.
        QTest::newRow("no line end after the last") << QByteArray("txt\r\njpg") << QByteArray("txt\r\njpg\r\nzip");
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBFtxt\r\n") << QByteArray("\xEF\xBB\xBFtxt\r\nzip\r\n");
        QTest::newRow("Shift_JIS from Windows")
            << QByteArray("\x83\x52\x83\x73\x81\x5B\r\n") << QByteArray("\x83\x52\x83\x73\x81\x5B\r\nzip\r\n");
        // A byte that is not valid text survives the round trip unchanged.
        QTest::newRow("a stray byte stays") << QByteArray("a\xFF\r\n") << QByteArray("a\xFF\r\nzip\r\n");
    }

    void writtenBackInItsForm() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, edited);
        const ListFileText list = ListFileText::fromBytes(file);
        // value_or("-") turns a refused encoding into a text that cannot match, so a refusal fails
        // the compare instead of looking like an empty file.
        QCOMPARE(list.bytesFor(list.text()).value_or("-"), file);  // unchanged, not a byte moves
        // An empty list takes "zip" alone, so no blank first line is written.
        const QString text = list.text().isEmpty() ? QStringLiteral("zip") : list.text() + QStringLiteral("\nzip");
        QCOMPARE(list.bytesFor(text).value_or("-"), edited);
        // A trailing newline in the edited text gives the same bytes, since the empty line after
        // it is not an entry.
        QCOMPARE(list.bytesFor(text + u'\n').value_or("-"), edited);  // a last empty line is no entry
    }

    void shiftJisKeepsWhatItCannotWrite() {
        const ListFileText list = ListFileText::fromBytes(QByteArray("\x83\x52\x83\x73\x81\x5B\r\n"));
        QCOMPARE(list.text(), QStringLiteral("コピー"));
        // The emoji has no Shift_JIS form, so bytesFor gives no bytes at all rather than writing a
        // changed character.
        QVERIFY(!list.bytesFor(QStringLiteral("コピー\n😀")).has_value());
    }

    void offeredWhenNoProgramOpensIt_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    // With the launcher failing, opening Del.txt asks exactly one question; the editor exists only
    // if it was accepted. After saving, the new line takes the file's CR LF and the save button
    // stays disabled until the next change.
    void offeredWhenNoProgramOpensIt() {
        QFETCH(bool, accepted);
        WindowFixture f;
        f.tree.file(QStringLiteral("user/Del.txt"), "tmp\r\n");
        f.launcher.succeeds = false;
        f.prompter.yesNoAnswers = {accepted};
        MainWindow& window = f.open();
        item(window, QStringLiteral("btnList_1"))->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown.first().kind, QStringLiteral("ask"));
        QVERIFY(f.prompter.shown.first().text.startsWith(QStringLiteral("Del.txt を開くプログラムが見つかりません。")));
        ListFileEditor* editor = openEditor(window);
        QCOMPARE(editor != nullptr, accepted);
        if (!editor)
            return;
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Del.txt"));
        QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("tmp"));
        editor->editor()->appendPlainText(QStringLiteral("コピー"));
        editor->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        QCOMPARE(f.tree.read(QStringLiteral("user/Del.txt")), QByteArray("tmp\r\nコピー\r\n"));
        QVERIFY(!editor->findChild<QPushButton*>(QStringLiteral("btnSave"))->isEnabled());
    }

    void closingAsksForUnsavedChanges() {
        WindowFixture f;
        f.launcher.succeeds = false;
        // The answers are consumed in order: the first opens the editor, the second keeps it open
        // on the first close, the third lets the second close go ahead.
        f.prompter.yesNoAnswers = {true, false, true};  // open it; then keep it open; then close it
        MainWindow& window = f.open();
        item(window, QStringLiteral("btnList_0"))->trigger();
        QPointer<ListFileEditor> editor = openEditor(window);
        QVERIFY(editor);
        editor->show();
        editor->editor()->insertPlainText(QStringLiteral("txt"));
        // An unsaved change makes the close ask; answering no keeps the editor shown.
        editor->reject();
        QVERIFY(editor && editor->isVisible());
        editor->reject();
        // The QPointer clears once the editor is deleted, which happens later in the event loop,
        // so the check is retried.
        QTRY_VERIFY(!editor);
        // Type.txt never existed, and declining to save leaves it unwritten.
        QCOMPARE(f.tree.read(QStringLiteral("user/Type.txt")), QByteArray());  // nothing saved
    }

    void editorIsWhole() {
        WindowFixture f;
        ListFileEditor editor(f.prompter, f.tree.file(QStringLiteral("user/Type.txt")), ListFileText::fromBytes({}));
        editor.show();
        QCOMPARE(mnemonicClashes(&editor), QStringList());
        // The editor's own size, a size far below its least size, and a large one; processEvents
        // lets the layout settle before it is checked.
        for (const QSize size : {editor.size(), QSize(1, 1), QSize(1600, 1000)}) {
            editor.resize(size);
            QCoreApplication::processEvents();
            const QStringList faults = layoutFaults(&editor);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
    }
};

QTEST_MAIN(ListEditorTest)
#include "tst_listeditor.moc"
