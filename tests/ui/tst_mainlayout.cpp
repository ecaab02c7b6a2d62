/*
 * Checks the main window's layout arithmetic in twips, without any widget. layoutMainWindow places
 * the result log below the toolbar and the schedule list below the log's drag bar, down to the
 * status bar and a bottom allowance; clampSplitterPosition and resultLogHeightForSplitter bound
 * where the splitter may go. Each row gives the window size, whether the toolbar shows, the status
 * bar height and the lists' former rectangles, and expects exact rectangles back.
 */
#include "ui/main/MainLayout.h"

#include <QTest>

using namespace kolvex;

namespace {

// Toolbar height in twips; when the toolbar shows, the log starts at this height.
constexpr int kToolbar = 420;

// The log's former rectangle is only 2640 high with no width, and the toolbar height is passed
// even when hidden, where the layout leaves it out.
MainLayoutInput input(int width, int height, bool toolbarShown, int statusBar, TwipRect log = {0, 0, 0, 2640},
                      TwipRect schedule = {}) {
    MainLayoutInput in;
    in.windowWidth = width;
    in.windowHeight = height;
    in.toolbarShown = toolbarShown;
    in.toolbarHeight = kToolbar;
    in.statusBarHeight = statusBar;
    in.resultLog = log;
    in.scheduleList = schedule;
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(kolvex::TwipRect)
Q_DECLARE_METATYPE(kolvex::MainLayoutInput)

class MainLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data() {
        QTest::addColumn<MainLayoutInput>("in");
        QTest::addColumn<TwipRect>("log");
        QTest::addColumn<TwipRect>("schedule");

        // Width 10680 gives lists 10560 wide. The list starts at 420 + 2640 + 50 = 3110, below the
        // drag bar, and is 6060 − 420 − 2640 − 50 − 330 − 780 = 1840 high after the status bar and
        // a 780 allowance.
        QTest::newRow("initial window") << input(10680, 6060, true, 330) << TwipRect{0, kToolbar, 10560, 2640}
                                        << TwipRect{0, kToolbar + 2690, 10560, 6060 - kToolbar - 2640 - 50 - 330 - 780};
        QTest::newRow("toolbar hidden: the log starts at the top edge")
            << input(10680, 6060, false, 330) << TwipRect{0, 0, 10560, 2640}
            << TwipRect{0, 2690, 10560, 6060 - 2640 - 50 - 330 - 780};
        QTest::newRow("status bar off: the list reaches the bottom allowance")
            << input(10680, 6060, true, 0) << TwipRect{0, kToolbar, 10560, 2640}
            << TwipRect{0, kToolbar + 2690, 10560, 6060 - kToolbar - 2640 - 50 - 780};
        // At height 3000 the list keeps its own height of 500, starts 30 below the log at 420 +
        // 2640 + 30 = 3090, and is 10580 wide.
        QTest::newRow("log too tall: the list only follows it")
            << input(10680, 3000, true, 330, {0, 0, 0, 2640}, {0, 0, 0, 500}) << TwipRect{0, kToolbar, 10560, 2640}
            << TwipRect{0, kToolbar + 2640 + 30, 10580, 500};
        // At height 3900 the list would be 3900 − 420 − 2640 − 50 − 330 − 780 = −320 high, so its
        // former rectangle is kept.
        QTest::newRow("list height would be negative: the list keeps its place")
            << input(10680, 3900, true, 330, {0, 0, 0, 2640}, {1, 2, 3, 4}) << TwipRect{0, kToolbar, 10560, 2640}
            << TwipRect{1, 2, 3, 4};
        // At width 100 neither list changes; the log keeps its former width of 700.
        QTest::newRow("window narrower than the frame: both lists keep their place")
            << input(100, 6060, false, 330, {0, 0, 700, 2640}, {1, 2, 3, 4}) << TwipRect{0, 0, 700, 2640}
            << TwipRect{1, 2, 3, 4};
    }

    void layout() {
        QFETCH(MainLayoutInput, in);
        QFETCH(TwipRect, log);
        QFETCH(TwipRect, schedule);
        const MainLayoutResult out = layoutMainWindow(in);
        QCOMPARE(out.resultLog, log);
        QCOMPARE(out.scheduleList, schedule);
        // The grip and the drag bar sit on the log's bottom edge across the whole window.
        QCOMPARE(out.splitterGrip, (TwipRect{0, log.bottom(), in.windowWidth, 30}));
        // The grip is 30 high and the drag bar 50, both spanning the full window width rather than
        // the lists' narrower width.
        QCOMPARE(out.dragBar, (TwipRect{0, log.bottom(), in.windowWidth, 50}));
    }

    void splitterBounds_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<int>("logHeight");  // -1: no height fits
        // A splitter inside its bounds stays put, and the log's height is its distance below the
        // toolbar: 3000 − 420 = 2580.
        QTest::newRow("inside") << 3000 << 6060 << 3000 << 3000 - kToolbar;
        QTest::newRow("above the log's top") << -500 << 6060 << kToolbar << 0;
        QTest::newRow("at the log's top") << kToolbar << 6060 << kToolbar << 0;
        // At height 6060 the splitter may go no lower than 4860, leaving 1200 below it.
        QTest::newRow("below the bottom margin") << 9000 << 6060 << 4860 << 4860 - kToolbar;
        // At height 1500 the lowest place is 1500 − 1200 = 300, above the toolbar's 420, so no log
        // height fits and the result is empty.
        QTest::newRow("window too low for any log") << 1000 << 1500 << 300 << -1;
    }

    void splitterBounds() {
        QFETCH(int, position);
        QFETCH(int, windowHeight);
        QFETCH(int, clamped);
        QFETCH(int, logHeight);
        QCOMPARE(clampSplitterPosition(position, kToolbar, windowHeight), clamped);
        QCOMPARE(resultLogHeightForSplitter(position, kToolbar, windowHeight).value_or(-1), logHeight);
    }
};

// The layout functions are plain arithmetic, so no widgets are needed.
QTEST_GUILESS_MAIN(MainLayoutTest)
#include "tst_mainlayout.moc"
