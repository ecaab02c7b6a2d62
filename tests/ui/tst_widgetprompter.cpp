// The real message boxes and file dialogs behind the Prompter: they belong to the window the user
// works in (the open modal dialog, else the main window), the folder picker opens at the folder
// asked for, and Qt's own texts in them are Japanese. A timer closes each box as soon as it shows.
#include "platform/InterfaceLanguage.h"
#include "ui/common/WidgetPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kolvex;

namespace {

// Runs `inspect` on the first modal window that opens above `below`, then closes it.
void whenShown(QWidget* below, std::function<void(QWidget*)> inspect) {
    // The timer is parented to qApp rather than to a local, and it polls every 10 ms. This is
    // because the prompter call that follows blocks in the box's modal loop until the box is
    // closed, and only queued timer events run during that loop.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, below, inspect] {
        QWidget* shown = QApplication::activeModalWidget();
        // Both "nothing modal yet" and "still the dialog that was already open" mean the new box
        // has not appeared, so polling goes on.
        if (!shown || shown == below)
            return;
        // Stopping before `inspect` makes the inspection run once. deleteLater is used because
        // this code is still running inside the timer's own timeout slot.
        timer->stop();
        timer->deleteLater();
        inspect(shown);
        // Rejecting ends the modal loop, so the prompter call returns as cancelled. A modal window
        // that is not a QDialog is inspected but left open.
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
    });
    timer->start();
}

// Opens one kind of box through the prompter.
void ask(WidgetPrompter& prompter, const QString& kind, const QString& folder) {
    // Any other kind opens nothing, so whenShown's timer would keep polling.
    if (kind == QStringLiteral("warn"))
        prompter.warn(QStringLiteral("入力してください。"), programTitle());
    else if (kind == QStringLiteral("error"))
        prompter.error(QStringLiteral("失敗しました。"), programTitle());
    else if (kind == QStringLiteral("ask"))
        prompter.askYesNo(QStringLiteral("終了しますか？"), programTitle(), Prompter::QuestionIcon::Warning);
    else if (kind == QStringLiteral("folder"))
        prompter.pickFolder(QStringLiteral("フォルダを選択してください"), folder);
    else if (kind == QStringLiteral("save"))
        prompter.saveFileName(QStringLiteral("名前を付けて保存"), folder, QStringLiteral("ログファイル (*.log)"));
}

// A shown main window with the prompter that belongs to it.
struct MainWindowWithPrompter {
    MainWindowWithPrompter() {
        mainWindow.resize(800, 600);
        mainWindow.show();
        // The main window is set as the prompter's parent. The tests check that an open modal
        // dialog still takes precedence over it.
        prompter.setParentWindow(&mainWindow);
    }
    QWidget mainWindow;
    WidgetPrompter prompter;
};

}  // namespace

class TestWidgetPrompter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void boxesBelongToTheWindowInUse_data();
    void boxesBelongToTheWindowInUse();
    void folderPickerOpensAtTheFolderAskedFor();
    void qtTextsAreJapanese();

private:
    // Set from installQtJapanese in initTestCase. When it is zero, the Japanese-text test is
    // skipped.
    int m_translations = 0;
};

void TestWidgetPrompter::initTestCase() {
    m_translations = installQtJapanese(*qApp);
}

void TestWidgetPrompter::boxesBelongToTheWindowInUse_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dialogOpen");
    // Each of the five kinds is tried with and without an open modal dialog, giving ten rows.
    for (const char* kind : {"warn", "error", "ask", "folder", "save"}) {
        QTest::addRow("%s over the main window", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s over a modal dialog", kind) << QString::fromLatin1(kind) << true;
    }
}

void TestWidgetPrompter::boxesBelongToTheWindowInUse() {
    QFETCH(QString, kind);
    QFETCH(bool, dialogOpen);
    MainWindowWithPrompter desk;
    // The dialog always exists but is shown only for the dialog rows. When it is hidden, whenShown
    // gets nullptr as `below`, so any modal box counts.
    QDialog dialog(&desk.mainWindow);
    dialog.setModal(true);
    if (dialogOpen)
        dialog.show();
    QWidget* owner = nullptr;
    whenShown(dialogOpen ? &dialog : nullptr, [&owner](QWidget* box) { owner = box->parentWidget(); });
    ask(desk.prompter, kind, QDir::homePath());
    QCOMPARE(owner, dialogOpen ? static_cast<QWidget*>(&dialog) : &desk.mainWindow);
}

void TestWidgetPrompter::folderPickerOpensAtTheFolderAskedFor() {
    QTemporaryDir folder;
    MainWindowWithPrompter desk;
    QString opened;
    whenShown(nullptr, [&opened](QWidget* box) {
        if (auto* picker = qobject_cast<QFileDialog*>(box))
            opened = picker->directory().absolutePath();
    });
    // whenShown rejects the picker, so pickFolder returns an empty string.
    QCOMPARE(desk.prompter.pickFolder(QStringLiteral("フォルダを選択してください"), folder.path()),
             QString());  // cancelled
    // Both sides go through absolutePath, so the folder as passed and the path the picker reports
    // compare in the same form.
    QCOMPARE(opened, QDir(folder.path()).absolutePath());
}

void TestWidgetPrompter::qtTextsAreJapanese() {
    if (m_translations == 0)
        QSKIP("Qt's translations are not installed (Debian package qt6-translations-l10n)");
    MainWindowWithPrompter desk;

    QStringList buttons;
    whenShown(nullptr, [&buttons](QWidget* box) {
        // The cast relies on askYesNo showing a QMessageBox.
        for (QAbstractButton* button : static_cast<QMessageBox*>(box)->buttons()) buttons.append(button->text());
    });
    ask(desk.prompter, QStringLiteral("ask"), {});
    // Sorting makes the check independent of the order in which buttons() lists the two buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));

    // A box that is built but never shown is enough to read the texts of the standard buttons.
    // "OK" keeps its Latin text, while Cancel is translated.
    QMessageBox box(QMessageBox::Warning, programTitle(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));

    QString cancel;
    whenShown(nullptr, [&cancel](QWidget* picker) {
        // The cancel text is read from the file dialog's own button box. If no QDialogButtonBox is
        // found, `cancel` stays empty and the comparison below fails.
        if (auto* buttonBox = picker->findChild<QDialogButtonBox*>())
            cancel = buttonBox->button(QDialogButtonBox::Cancel)->text();
    });
    ask(desk.prompter, QStringLiteral("folder"), QDir::homePath());
    QCOMPARE(cancel, QStringLiteral("キャンセル"));

    QLineEdit field;
    // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it.
    // Its first action is checked as a Qt-translated Undo entry.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QVERIFY(menu->actions().first()->text().startsWith(QStringLiteral("元に戻す(&U)")));
}

QTEST_MAIN(TestWidgetPrompter)
#include "tst_widgetprompter.moc"
