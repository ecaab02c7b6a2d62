// The options dialog's preview (試行) as a user drives it, and the question 反映 asks before a
// registration deletes for good.
#include "OptionsFixture.h"
#include "support/HeldListing.h"
#include "support/VisibleLayout.h"

#include "ui/options/PreviewItemsModel.h"
#include "ui/options/PreviewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

const int kGeneral = 1, kWF = 4, kTR = 18;  // creation orders of the nodes

// The fields of an active WF registration of the folder, deleting for good.
QVariantMap duplicatesOf(const QString& folder) {
    return {{QStringLiteral("txtPath1"), folder},
            {QStringLiteral("comSyori"), QStringLiteral("する")},
            {QStringLiteral("txtTime0"), QStringLiteral("0")},
            {QStringLiteral("txtTime1"), QStringLiteral("60")},
            {QStringLiteral("chkGomi"), false}};
}

// Two copies of each of three contents of different lengths in "in", the later copies dated later.
void layOutDuplicates(const TempTree& tree) {
    for (int i = 1; i <= 3; ++i) {
        const QByteArray content(i * 100, char('a' + i));
        tree.file(QStringLiteral("in/keep%1").arg(i), content, QDateTime(QDate(2007, 1, 1), QTime(0, 0)));
        tree.file(QStringLiteral("in/copy%1").arg(i), content, QDateTime(QDate(2008, 1, 1), QTime(0, 0)));
    }
}

QList<PreviewWindow*> previewWindows(const OptionsDialog& dialog) {
    return dialog.findChildren<PreviewWindow*>();
}

// Previews the duplicates that layOutDuplicates made, as 試行 does on the WF page.
void previewDuplicates(const OptionsFixture& f) {
    f.showNode(kWF);
    f.fill(duplicatesOf(f.tree.path(QStringLiteral("in"))));
    f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
}

// The one preview window of the dialog once its preview has ended; null when there is none.
PreviewWindow* finishedPreview(const OptionsDialog& dialog) {
    const QList<PreviewWindow*> windows = previewWindows(dialog);
    if (windows.size() != 1)
        return nullptr;
    const bool ended = QTest::qWaitFor([&] { return !windows.first()->isRunning(); }, 10000);
    return ended ? windows.first() : nullptr;
}

}  // namespace

class TestOptionsPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonStandsOnRegistrationPages();
    void previewsTheEditPaneAndChangesNothing();
    void previewChecksTheFieldsFirst();
    void stopEndsAPreviewAndApplyDoesNotWait();
    void applyAsksBeforeDeletingForGood();
    void windowIsWholeAndRemembersItsState();
};

void TestOptionsPreview::buttonStandsOnRegistrationPages() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    auto* preview = f.child<QPushButton>(QStringLiteral("btnPreview"));
    QCOMPARE(preview->text(), QStringLiteral("試行(&I)"));
    QVERIFY(!preview->isVisibleTo(&dialog));
    dialog.show();
    for (const int node : {kWF, kTR}) {
        f.showNode(node);
        QCoreApplication::processEvents();
        QVERIFY(preview->isVisibleTo(&dialog));
        QCOMPARE(preview->y(), f.button(0)->y());
        QVERIFY(preview->geometry().right() < f.button(0)->x());  // beside 追加
    }
    f.showNode(kGeneral);
    QVERIFY(!preview->isVisibleTo(&dialog));
}

// What the edit pane holds is previewed before it is even added: the window lists each copy with
// the kept file, sums them up, sorts and copies them; the folder stays as it was.
void TestOptionsPreview::previewsTheEditPaneAndChangesNothing() {
    OptionsFixture f;
    layOutDuplicates(f.tree);
    OptionsDialog& dialog = f.open();
    previewDuplicates(f);
    PreviewWindow* window = finishedPreview(dialog);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(f.list()->topLevelItemCount(), 0);  // nothing was added
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblHeading"))->text(),
             QStringLiteral("重複ファイル削除　") + f.tree.path(QStringLiteral("in/")));
    QCOMPARE(window->progressText(), QStringLiteral("試行が終わりました。（フォルダ 1 / 1）"));
    QCOMPARE(window->totalsText(), QStringLiteral("合計 3件（0.0 MB）"));
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lblCaveat"))->text().isEmpty());
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("btnStop"))->isEnabled());
    QCOMPARE(f.tree.names(QStringLiteral("in")).size(), 6);

    window->table()->sortByColumn(PreviewItemsModel::SizeColumn, Qt::DescendingOrder);
    const PreviewItemsModel& items = window->items();
    QCOMPARE(items.rowCount(), 3);
    QCOMPARE(items.text(0, PreviewItemsModel::PathColumn), f.tree.path(QStringLiteral("in/copy3")));
    QCOMPARE(items.text(0, PreviewItemsModel::ReasonColumn),
             f.tree.path(QStringLiteral("in/keep3")) + QStringLiteral(" と同じ内容"));
    QCOMPARE(items.text(0, PreviewItemsModel::ActionColumn), QStringLiteral("削除"));
    QCOMPARE(items.text(0, PreviewItemsModel::ModifiedColumn), QStringLiteral("2008/01/01 00:00:00"));
    window->table()->selectRow(2);
    window->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), items.copyText({2}));
    QVERIFY(QGuiApplication::clipboard()->text().contains(f.tree.path(QStringLiteral("in/copy1"))));
}

void TestOptionsPreview::previewChecksTheFieldsFirst() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    f.showNode(kWF);
    QVariantMap fields = duplicatesOf(QString());
    f.fill(fields);
    f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("フォルダを指定して下さい。")});
    QVERIFY(previewWindows(dialog).isEmpty());
}

// The stop button ends a preview at its next check point. Apply meanwhile asks its question at
// once and applies without waiting for the preview it did not ask for.
void TestOptionsPreview::stopEndsAPreviewAndApplyDoesNotWait() {
    OptionsFixture f;
    layOutDuplicates(f.tree);
    HeldListing held(f.fileSystem, 1);
    AppContext context{held, f.clock, f.prompter, f.launcher, f.errorLog, f.ini, f.settings, QString(), QString()};
    f.dialog = std::make_unique<OptionsDialog>(context, [](bool) {});
    OptionsDialog& dialog = *f.dialog;
    f.showNode(kWF);
    f.fill(duplicatesOf(f.tree.path(QStringLiteral("in"))));
    f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
    QVERIFY(held.reached.tryAcquire(1, 10000));
    PreviewWindow* window = previewWindows(dialog).value(0);
    QVERIFY(window);
    QTRY_COMPARE(window->progressText(), QStringLiteral("試行中… 0件（フォルダ 0 / 1）"));

    f.fill(duplicatesOf(f.tree.path(QStringLiteral("in"))));
    f.button(0)->click();
    f.prompter.yesNoAnswers = {true};
    f.button(3)->click();
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.stored(QStringLiteral("WF_PATH")), f.tree.path(QStringLiteral("in/")));
    QVERIFY(window->isRunning());

    window->findChild<QPushButton*>(QStringLiteral("btnStop"))->click();
    held.release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRunning(), 10000);
    QCOMPARE(window->progressText(), QStringLiteral("試行を中止しました。（フォルダ 1 / 1）"));
    QVERIFY(window->items().rowCount() <= 1);  // the check point follows the first deletion
    QCOMPARE(f.tree.names(QStringLiteral("in")).size(), 6);
}

// A registration added with the recycle bin unticked: 反映 asks first. Without a preview it offers
// one, and No applies nothing but previews; with the preview's totals, Yes applies. Unchanged
// registrations are not asked about again.
void TestOptionsPreview::applyAsksBeforeDeletingForGood() {
    OptionsFixture f;
    layOutDuplicates(f.tree);
    OptionsDialog& dialog = f.open();
    f.showNode(kWF);
    const QString folder = f.tree.path(QStringLiteral("in/"));
    f.fill(duplicatesOf(folder));
    f.button(0)->click();

    f.button(3)->click();  // answered No
    QCOMPARE(f.prompter.shown.size(), 1);
    QCOMPARE(f.prompter.shown[0].kind, QStringLiteral("ask"));
    QCOMPARE(f.prompter.shown[0].icon, Prompter::QuestionIcon::Warning);
    QVERIFY(f.prompter.shown[0].text.startsWith(QStringLiteral("重複ファイル削除　") + folder + u'\n'));
    QVERIFY(f.prompter.shown[0].text.contains(QStringLiteral("試行で確かめずに反映しますか?")));
    QVERIFY(f.stored(QStringLiteral("WF_PATH")).isEmpty());
    QVERIFY(f.settings[OperationCode::WF].PATH.isEmpty());
    QVERIFY(dialog.hasUnappliedChanges());
    QVERIFY(f.button(3)->isEnabled());
    PreviewWindow* window = finishedPreview(dialog);
    QVERIFY(window);
    QCOMPARE(window->items().rowCount(), 3);

    f.prompter.yesNoAnswers = {true};
    f.button(3)->click();
    QCOMPARE(f.prompter.shown.size(), 2);
    QCOMPARE(f.prompter.shown[1].text,
             QStringLiteral("重複ファイル削除　") + folder +
                 QStringLiteral("\nこのフォルダから 3件 (0.0 MB) が完全に削除されます。反映しますか?"));
    QCOMPARE(f.stored(QStringLiteral("WF_PATH")), folder);
    QVERIFY(!dialog.hasUnappliedChanges());
    QCOMPARE(f.tree.names(QStringLiteral("in")).size(), 6);

    // A second registration that goes to the trash: the first one, unchanged, is not asked again.
    QVariantMap trash = duplicatesOf(f.tree.path(QStringLiteral("other")));
    trash.insert(QStringLiteral("chkGomi"), true);
    f.fill(trash);
    f.button(0)->click();
    f.button(3)->click();
    QCOMPARE(f.prompter.shown.size(), 2);
    QCOMPARE(f.stored(QStringLiteral("WF_TRANS")), QStringLiteral("0\t1"));
}

// At its first size, its least and a large one, the window shows every control whole; its next
// opening takes the size and column widths the last one was closed with.
void TestOptionsPreview::windowIsWholeAndRemembersItsState() {
    OptionsFixture f;
    layOutDuplicates(f.tree);
    OptionsDialog& dialog = f.open();
    previewDuplicates(f);
    PreviewWindow* window = finishedPreview(dialog);
    QVERIFY(window);
    QCOMPARE(mnemonicClashes(window), QStringList());
    for (const QSize size : {window->size(), QSize(1, 1), QSize(1600, 1000)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QStringList faults = layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
    window->resize(800, 500);
    window->table()->horizontalHeader()->resizeSection(2, 345);
    delete window;

    f.child<QPushButton>(QStringLiteral("btnPreview"))->click();
    PreviewWindow* next = finishedPreview(dialog);
    QVERIFY(next);
    QCOMPARE(next->size(), QSize(800, 500));
    QCOMPARE(next->table()->horizontalHeader()->sectionSize(2), 345);
}

QTEST_MAIN(TestOptionsPreview)
#include "tst_options_preview.moc"
