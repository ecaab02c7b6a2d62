// The options dialog as a user sees it: every page whole at the smallest size the dialog allows
// and at a large one, one Alt key per control in Japanese and in English, Tab along the buttons as they stand, the
// tree's labels readable when it opens, each page starting at its first column, the subfolder depth of a first start,
// and the "..." buttons in the tab order.
#include "OptionsFixture.h"
#include "support/SettingTexts.h"
#include "support/VisibleLayout.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

using namespace kolvex;
using namespace kolvex::test;

namespace {

// Node numbers handed to showNode, counted in the tree's creation order; kWF, kSZ and kTR pick the
// pages that the Tab and column checks below open.
const int kGeneral = 1, kWF = 4, kSZ = 16, kTR = 18, kPK = 20;  // creation orders of the nodes
// Every loop runs nodes 1 through kNodes, so this must equal the tree's item count, which
// treeLabelsAreReadableWhenItOpens checks as 20.
const int kNodes = 20;

}  // namespace

class TestOptionsFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPageIsWhole_data();
    void everyPageIsWhole();
    void everyPageHasItsOwnAltKeys_data();
    void everyPageHasItsOwnAltKeys();
    void tabFollowsTheButtons();
    void treeLabelsAreReadableWhenItOpens();
    void eachPageStartsAtItsFirstColumn();
    void firstStartShowsDepthZero_data();
    void firstStartShowsDepthZero();
    void browseButtonsFollowTheirFields_data();
    void browseButtonsFollowTheirFields();
};

// Two rows per node, 40 in all: a 1 by 1 request that the dialog must raise to its minimum size,
// and 1600 by 1000 for a roomy window.
void TestOptionsFit::everyPageIsWhole_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QSize>("size");  // asked for; the dialog keeps its least size
    for (int node = 1; node <= kNodes; ++node) {
        QTest::addRow("node %d, smallest", node) << node << QSize(1, 1);
        QTest::addRow("node %d, large", node) << node << QSize(1600, 1000);
    }
}

// The dialog is shown, checked against its minimum, switched to the node, resized, and then handed
// to layoutFaults; an empty list passes, and any faults are printed one per line.
void TestOptionsFit::everyPageIsWhole() {
    QFETCH(int, node);
    QFETCH(QSize, size);
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    const QSize opened = dialog.size();
    // The size it opens at must already respect the minimum, or the first page would be clipped
    // before any resize.
    QVERIFY(dialog.minimumWidth() <= opened.width() && dialog.minimumHeight() <= opened.height());
    f.showNode(node);
    dialog.resize(size);
    // processEvents lets the resize and the relayout finish before any geometry is read.
    QCoreApplication::processEvents();
    // Only the 1 by 1 row can be compared exactly, because resize is clamped up to minimumSize and
    // so must land on it.
    if (size.width() == 1)
        QCOMPARE(dialog.size(), dialog.minimumSize());
    const QStringList faults = kolvex::test::layoutFaults(&dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestOptionsFit::everyPageHasItsOwnAltKeys_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Japanese") << false;
    QTest::newRow("English") << true;
}

void TestOptionsFit::everyPageHasItsOwnAltKeys() {
    QFETCH(bool, english);
    QTranslator translator;  // removes itself when it goes
    // Load and install must both succeed, so a missing catalogue fails the English row instead of
    // testing the Japanese texts twice.
    if (english) {
        QVERIFY(translator.load(QStringLiteral("kolvex_en"), QStringLiteral(KOLVEX_TRANSLATIONS_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The dialog is built after the translator is installed, so its texts are created in the
    // chosen language.
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    for (int node = 1; node <= kNodes; ++node) {
        f.showNode(node);
        const QStringList clashes = kolvex::test::mnemonicClashes(&dialog);
        // A failure names the node number first and then the clashing keys.
        QVERIFY2(clashes.isEmpty(), qPrintable(QString::number(node) + u' ' + clashes.join(u',')));
    }
}

// The buttons are sorted by their left edge in dialog coordinates, and Tab from the edit pane's
// last control must then visit them in that left-to-right order.
void TestOptionsFit::tabFollowsTheButtons() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    // Focus and the Tab key presses only reach a dialog whose window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    f.showNode(kWF);
    // The order of this list does not matter, because the sort below replaces it.
    QList<QWidget*> buttons = {f.button(3), f.child(QStringLiteral("btnPreview")), f.button(0), f.button(1),
                               f.button(2)};
    std::sort(buttons.begin(), buttons.end(), [&](QWidget* a, QWidget* b) {
        return a->mapTo(&dialog, QPoint(0, 0)).x() < b->mapTo(&dialog, QPoint(0, 0)).x();
    });
    QCOMPARE(buttons.first(), f.button(3));                            // 反映 stands alone on the left
    // A disabled button takes no focus, and Tab would skip it.
    f.button(3)->setEnabled(true);                                     // as after any change
    f.child(QStringLiteral("chkGomi"))->setFocus(Qt::TabFocusReason);  // the edit pane's last
    for (QWidget* button : buttons) {
        // Each Tab goes to whatever holds focus at that moment, so the walk follows the real focus
        // chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
    }
}

// After expandAll has made the child items visible, each item's rectangle must be at least its
// label's text width plus 6 pixels, must end inside the viewport, and must carry its label as a
// tooltip.
void TestOptionsFit::treeLabelsAreReadableWhenItOpens() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    auto* tree = f.child<QTreeWidget>(QStringLiteral("Tree"));
    tree->expandAll();
    QCoreApplication::processEvents();
    int items = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++items) {
        const QString label = (*it)->text(0);
        const QRect shown = tree->visualItemRect(*it);
        QVERIFY2(shown.width() >= tree->fontMetrics().horizontalAdvance(label) + 6, qPrintable(label));
        QVERIFY2(shown.right() < tree->viewport()->width(), qPrintable(label));
        QCOMPARE((*it)->toolTip(0), label);  // readable too when the user narrows the tree
    }
    // One tree item per node, matching kNodes.
    QCOMPARE(items, 20);
}

// The WF list is scrolled fully right, the page is switched to SZ, and the list must be back at
// column 0 in both its scroll bar and its first header section.
void TestOptionsFit::eachPageStartsAtItsFirstColumn() {
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    f.showNode(kWF);
    QCoreApplication::processEvents();
    QScrollBar* sideways = f.list()->horizontalScrollBar();
    // The WF columns must be wider than the list, so that there is a scroll to reset; with a
    // maximum of 0 the check below would pass without testing anything.
    QVERIFY(sideways->maximum() > 0);
    sideways->setValue(sideways->maximum());
    f.showNode(kSZ);
    QCoreApplication::processEvents();
    QCOMPARE(sideways->value(), 0);
    QCOMPARE(f.list()->header()->sectionViewportPosition(0), 0);
}

void TestOptionsFit::firstStartShowsDepthZero_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first start: empty") << QString() << QStringLiteral("0");
    QTest::newRow("a depth") << QStringLiteral("5") << QStringLiteral("5");
}

// The field must show the stored depth and leave nothing unapplied; one change and then 反映 must
// store that depth as a number, raise no prompt, and clear the unapplied state.
void TestOptionsFit::firstStartShowsDepthZero() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    OptionsFixture f;
    test::setKey(f.settings, QStringLiteral("SYS_SUB"), stored);
    OptionsDialog& dialog = f.open();
    QCOMPARE(f.edit(QStringLiteral("txtSub"))->text(), shown);
    QVERIFY(!dialog.hasUnappliedChanges());
    f.child<QCheckBox>(QStringLiteral("chkEnd"))->click();  // any change, then 反映
    f.button(3)->click();
    QVERIFY(f.prompter.shown.isEmpty());
    // For the empty row, shown.toLongLong() is 0, so an empty setting must be stored as the number
    // 0.
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(shown.toLongLong()));
    QVERIFY(!dialog.hasUnappliedChanges());
}

// Each row lists object names in the order Tab must visit them, with each "..." button right after
// its field.
void TestOptionsFit::browseButtonsFollowTheirFields_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QStringList>("order");  // Tab from the first
    QTest::newRow("transfer") << kTR << QStringList{QStringLiteral("txtType"),  QStringLiteral("txtPath0"),
                                                    QStringLiteral("btnPath0"), QStringLiteral("txtPath1"),
                                                    QStringLiteral("btnPath1"), QStringLiteral("comSyori")};
    QTest::newRow("size") << kSZ
                          << QStringList{QStringLiteral("txtPath1"), QStringLiteral("btnPath1"),
                                         QStringLiteral("txtSize")};
}

void TestOptionsFit::browseButtonsFollowTheirFields() {
    QFETCH(int, node);
    QFETCH(QStringList, order);
    OptionsFixture f;
    OptionsDialog& dialog = f.open();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    f.showNode(node);
    // The walk starts at the first name; each Tab must land on the next one, compared by
    // objectName so that a failure names the control.
    f.child(order.first())->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

QTEST_MAIN(TestOptionsFit)
#include "tst_options_fit.moc"
