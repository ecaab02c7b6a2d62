// The options dialog's geometry, in 1/1440 inch.
#include "ui/options/OptionsLayout.h"

#include <QTest>

using namespace kolvex;
using namespace kolvex::optionslayout;

class TestOptionsLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitterBounds_data();
    void splitterBounds();
    void regionsOfTheInitialWindow();
    void tallPagesGiveTheListLess();
    void tooSmallPlacementsAreSkipped();
    void editRows_data();
    void editRows();
    void leastSizeFitsEveryPageAndNoLess();
};

// clampSplitter keeps the position between 1500 and the width less 1500: for a width of 10680 the
// upper bound is 9180, and a width of 3000 leaves only 1500.
void TestOptionsLayout::splitterBounds_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("clamped");
    QTest::newRow("inside") << 2745 << 10680 << 2745;
    QTest::newRow("far left") << -300 << 10680 << 1500;
    QTest::newRow("far right") << 20000 << 10680 << 9180;
    QTest::newRow("exactly the bounds") << 1500 << 3000 << 1500;
}

void TestOptionsLayout::splitterBounds() {
    QFETCH(int, position);
    QFETCH(int, width);
    QTEST(clampSplitter(position, width), "clamped");
}

// With the window 10680 wide and the splitter at 2745, the 30-wide handle starts at 2745 and the
// list at 2775, 7775 wide, ending 130 short of the right edge; the edit pane starts at 300 + 3240
// + 0 = 3540.
void TestOptionsLayout::regionsOfTheInitialWindow() {
    const Regions r = layoutRegions({QSize(kInitialWidth, kInitialHeight), kInitialSplitter, 300, false});
    QCOMPARE(r.listWidth, 10680 - 2745 - 160);
    QCOMPARE(r.margin, 389);  // 5 % of 7775, rounded
    QCOMPARE(r.gap, 78);
    QCOMPARE(*r.tree, QRect(0, 300, 2745, 6480 - 330 - 1200));
    QCOMPARE(*r.handle, QRect(2745, 0, 30, 6480));
    QCOMPARE(*r.list, QRect(2775, 300, 7775, 3240));
    QCOMPARE(*r.editPane, QRect(2775, 3540, 7775, 4950 - 3240));
    QCOMPARE(*r.generalPage, QRect(2775, 0, 7775, 6480 - 510));
    // The separator starts 100 below 300 + 4950 and is 40 high, so the buttons start at 5350 + 40
    // + 100 = 5490.
    QCOMPARE(*r.separator, QRect(300, 300 + 4950 + 100, 10680 - 700, 40));
    const int buttonTop = 5350 + 40 + 100;
    // QRect::right() is left + width − 1, hence the +1; Apply sits at the left margin, and the
    // other buttons are packed from 120 inside the right margin leftward, in the order Delete,
    // Update, Add, preview, with one margin between each pair.
    QCOMPARE(*r.buttons[Apply], QRect(389, buttonTop, 1170, 330));
    QCOMPARE(r.buttons[Delete]->right() + 1, 10680 - 389 - 120);
    QCOMPARE(r.buttons[Update]->right() + 1 + 389, r.buttons[Delete]->left());
    QCOMPARE(r.buttons[Add]->right() + 1 + 389, r.buttons[Update]->left());
    QCOMPARE(r.previewButton->right() + 1 + 389, r.buttons[Add]->left());
}

// With tall set, the list shrinks from 3240 to 2592, four fifths, and the edit pane starts that
// much higher while keeping its bottom edge.
void TestOptionsLayout::tallPagesGiveTheListLess() {
    const Regions normal = layoutRegions({QSize(10680, 6480), 2745, 300, false});
    const Regions tall = layoutRegions({QSize(10680, 6480), 2745, 300, true});
    QCOMPARE(normal.list->height(), 3240);
    QCOMPARE(tall.list->height(), 2592);
    QCOMPARE(tall.editPane->top(), 300 + 2592);
    QCOMPARE(tall.editPane->bottom(), normal.editPane->bottom());
}

void TestOptionsLayout::tooSmallPlacementsAreSkipped() {
    // Regions come back as optionals, and one whose computed size is zero or less stays empty
    // instead of being placed.
    const Regions r = layoutRegions({QSize(700, 1400), 600, 300, false});
    QVERIFY(!r.separator);  // width − 700 is zero
    QVERIFY(!r.tree);       // 1400 − 330 − 1200 is below zero
    QVERIFY(!r.list);       // no width left of the tree
    QVERIFY(r.handle);
}

// WF rows are 400 apart and the other operations' rows 320; TR puts its folder on row 3 and has no
// checkboxes.
void TestOptionsLayout::editRows_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("folderRow");
    QTest::addColumn<bool>("checkboxes");
    QTest::newRow("WF") << int(OperationCode::WF) << 400 << 1 << true;
    QTest::newRow("SZ") << int(OperationCode::SZ) << 320 << 1 << true;
    QTest::newRow("PK") << int(OperationCode::PK) << 320 << 1 << true;
    QTest::newRow("TR") << int(OperationCode::TR) << 320 << 3 << false;
}

// Every control has a natural size of 600 by 200 in an 8000-wide pane, with edge e = 400 and gap f
// = 80; the folder label's centre plus one must equal row × pitch, so for WF that is 1 × 400.
void TestOptionsLayout::editRows() {
    QFETCH(int, code);
    QFETCH(int, pitch);
    QFETCH(int, folderRow);
    QHash<EditControl, QSize> natural;
    for (int c = 0; c <= int(EditControl::RecycleCheck); ++c) natural.insert(EditControl(c), QSize(600, 200));
    const int e = 400, f = 80, listWidth = 8000;
    const QHash<EditControl, QRect> placed =
        layoutEditPane({OperationCode(code), QSize(listWidth, 1600), listWidth, e, f, natural});
    const QRect label = placed.value(EditControl::FolderLabel);
    const QRect field = placed.value(EditControl::FolderField);
    const QRect button = placed.value(EditControl::FolderButton);
    QCOMPARE(label.center().y() + 1, folderRow * pitch);
    QCOMPARE(label.left(), e);
    QCOMPARE(field.left(), label.right() + 1 + f);
    // 8000 − 800 − 80 − 600 − 600 = 5920: the pane less both edges, the gap, the label and the
    // button.
    QCOMPARE(field.width(), listWidth - 2 * e - f - 600 - 600);
    QCOMPARE(button.left(), field.right() + 1);  // the "..." button touches its field
    QTEST(placed.contains(EditControl::SubfolderCheck), "checkboxes");
    QCOMPARE(placed.contains(EditControl::SizeField), OperationCode(code) == OperationCode::SZ);
    QCOMPARE(placed.contains(EditControl::DaysNote), OperationCode(code) == OperationCode::PK);
    QCOMPARE(placed.contains(EditControl::SourceButton), OperationCode(code) == OperationCode::TR);
    // 処理 and the times share one width, a third of what the labels and margins leave.
    const int third = qRound(0.33 * (listWidth - 4 * 600 - 4 * e));
    QCOMPARE(placed.value(EditControl::ProcessSelector).width(), third);
    QCOMPARE(placed.value(EditControl::IntervalField).width(), third);
}

// Every control is 900 by 300 by nature, the six fields may shrink to 500, and the general page
// needs 6000 by 300.
void TestOptionsLayout::leastSizeFitsEveryPageAndNoLess() {
    LeastSizeInput in{3000, 300, {}, {}, QSize(6000, 300)};
    for (int c = 0; c <= int(EditControl::RecycleCheck); ++c) in.natural.insert(EditControl(c), QSize(900, 300));
    for (EditControl field : {EditControl::FolderField, EditControl::ProcessSelector, EditControl::StartField,
                              EditControl::IntervalField, EditControl::DaysField, EditControl::SizeField})
        in.leastWidth.insert(field, 500);
    const QSize least = leastWindowSize(in);
    QVERIFY(fitsEveryPage(least, in));
    // 15 units make one pixel here, since 7500 by 4800 is called 500 by 320 pixels; a pixel less
    // in either direction must already fail, so the least size is tight.
    QVERIFY(!fitsEveryPage(least - QSize(15, 0), in));  // a pixel narrower
    QVERIFY(!fitsEveryPage(least - QSize(0, 15), in));  // a pixel lower
    QVERIFY(!fitsEveryPage(QSize(7500, 4800), in));     // 500 by 320 pixels
    QVERIFY(fitsEveryPage(least + QSize(5000, 5000), in));
    // The general page's widest row needs its room beside the tree.
    in.generalPage.setWidth(20000);
    // The least width must cover the input's 3000, the widened page and the 160 that listWidth
    // also loses in regionsOfTheInitialWindow.
    QVERIFY(leastWindowSize(in).width() >= 3000 + 20000 + 160);
}

QTEST_GUILESS_MAIN(TestOptionsLayout)
#include "tst_options_layout.moc"
