// The options dialog as the real window showed faults: every page whole at the smallest size
// the dialog allows, the tree's labels readable when it opens, each page starting at its first
// column, the subfolder depth of a first start, and the "..." buttons in the tab order.
#include "OptionsFixture.h"
#include "support/SettingTexts.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

using namespace kolvex;
using namespace kolvex::test;

namespace {

const int kGeneral = 1, kWF = 4, kSZ = 16, kTR = 18, kPK = 20;  // creation orders of the nodes

// The controls a page shows: the visible children of the edit pane, or of the general page.
QList<QWidget*> shownControls(QWidget* page, const QWidget* dialog) {
    QList<QWidget*> shown;
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(dialog))
            shown.append(control);
    return shown;
}

QRect inDialog(const QWidget* control, const QWidget* dialog) {
    return QRect(control->mapTo(dialog, QPoint(0, 0)), control->size());
}

}  // namespace

class TestOptionsFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void smallestSizeShowsEveryPageWhole_data();
    void smallestSizeShowsEveryPageWhole();
    void treeLabelsAreReadableWhenItOpens();
    void eachPageStartsAtItsFirstColumn();
    void firstStartShowsDepthZero_data();
    void firstStartShowsDepthZero();
    void browseButtonsFollowTheirFields_data();
    void browseButtonsFollowTheirFields();
};

void TestOptionsFit::smallestSizeShowsEveryPageWhole_data() {
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("page");
    QTest::newRow("general") << kGeneral << QStringLiteral("picOption");
    QTest::newRow("WF") << kWF << QStringLiteral("picEdit");
    QTest::newRow("SZ") << kSZ << QStringLiteral("picEdit");
    QTest::newRow("TR") << kTR << QStringLiteral("picEdit");
    QTest::newRow("PK") << kPK << QStringLiteral("picEdit");
}

void TestOptionsFit::smallestSizeShowsEveryPageWhole() {
    QFETCH(int, node);
    QFETCH(QString, page);
    OptionsFixture f;
    frmOption& dialog = f.open();
    dialog.show();
    const QSize opened = dialog.size();
    QVERIFY(dialog.minimumWidth() <= opened.width() && dialog.minimumHeight() <= opened.height());
    dialog.resize(500, 320);  // where the rows used to run into each other
    QCOMPARE(dialog.size(), dialog.minimumSize());
    f.showNode(node);

    const QList<QWidget*> controls = shownControls(f.child(page), &dialog);
    QVERIFY(controls.size() >= 4);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect placed = inDialog(controls[i], &dialog);
        QVERIFY2(dialog.rect().contains(placed), qPrintable(controls[i]->objectName()));
        QVERIFY2(placed.width() >= 16, qPrintable(controls[i]->objectName()));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!placed.intersects(inDialog(controls[j], &dialog)),
                     qPrintable(controls[i]->objectName() + u' ' + controls[j]->objectName()));
    }
    const QRect apply = inDialog(f.button(3), &dialog);
    QList<QPushButton*> others{f.button(0), f.button(1), f.button(2),
                               f.child<QPushButton>(QStringLiteral("btnPreview"))};
    for (QPushButton* button : others)
        if (button->isVisibleTo(&dialog))
            QVERIFY2(!apply.intersects(inDialog(button, &dialog)), qPrintable(button->objectName()));
}

void TestOptionsFit::treeLabelsAreReadableWhenItOpens() {
    OptionsFixture f;
    frmOption& dialog = f.open();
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
    QCOMPARE(items, 20);
}

void TestOptionsFit::eachPageStartsAtItsFirstColumn() {
    OptionsFixture f;
    frmOption& dialog = f.open();
    dialog.show();
    f.showNode(kWF);
    QCoreApplication::processEvents();
    QScrollBar* sideways = f.list()->horizontalScrollBar();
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

void TestOptionsFit::firstStartShowsDepthZero() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    OptionsFixture f;
    test::setKey(f.settings, QStringLiteral("SYS_SUB"), stored);
    frmOption& dialog = f.open();
    QCOMPARE(f.edit(QStringLiteral("txtSub"))->text(), shown);
    QVERIFY(!dialog.hasUnappliedChanges());
    f.child<QCheckBox>(QStringLiteral("chkEnd"))->click();  // any change, then 反映
    f.button(3)->click();
    QVERIFY(f.prompter.shown.isEmpty());
    QCOMPARE(f.settings.system.subfolderDepth, Element<qint64>(shown.toLongLong()));
    QVERIFY(!dialog.hasUnappliedChanges());
}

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
    frmOption& dialog = f.open();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    f.showNode(node);
    f.child(order.first())->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

QTEST_MAIN(TestOptionsFit)
#include "tst_options_fit.moc"
