#pragma once

#include <optional>

namespace kolvex {

// A rectangle in twips (1/1440 inch).
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

// What the layout of the main window starts from. The window size includes the frame, the
// caption and the menu bar, for which the layout leaves fixed allowances.
struct MainLayoutInput {
    int windowWidth = 0;
    int windowHeight = 0;
    bool toolbarShown = true;
    int toolbarHeight = 0;
    int statusBarHeight = 0;  // 0 while the status bar is switched off
    TwipRect resultLog;       // as it stands; only the splitter changes its height
    TwipRect scheduleList;    // as it stands; kept where a step cannot place it
};

struct MainLayoutResult {
    TwipRect resultLog;
    TwipRect splitterGrip;
    TwipRect dragBar;
    TwipRect scheduleList;
};

inline constexpr int kInitialResultLogHeight = 2640;
inline constexpr int kSplitterGripHeight = 30;
inline constexpr int kDragBarHeight = 50;
inline constexpr int kShownStatusBarHeight = 330;
// Allowances of the window size for the frame (width) and for frame, caption and menu bar (height).
inline constexpr int kFrameWidthAllowance = 120;
inline constexpr int kFrameHeightAllowance = 780;
// The splitter stops this far above the window's bottom edge.
inline constexpr int kSplitterBottomMargin = 1200;

// Places the result log, the splitter and the schedule list. A placement that would need a
// negative size is skipped and the part keeps its place.
MainLayoutResult layoutMainWindow(const MainLayoutInput& input);

// Where a splitter drag to `position` ends: not above the result log's top and not lower than
// the bottom margin above the window's bottom edge.
int clampSplitterPosition(int position, int resultLogTop, int windowHeight);

// The result log's new height for a splitter released at `position`; nothing when the window is
// too small for any height.
std::optional<int> resultLogHeightForSplitter(int position, int resultLogTop, int windowHeight);

}  // namespace kolvex
