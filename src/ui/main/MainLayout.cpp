/*
 * Works out, in twips, where the main window's result log, splitter grip, drag bar and schedule
 * list go, and where a splitter drag may stop. The functions only read their input and return
 * rectangles or heights; the window applies them itself. A part whose wanted rectangle has a
 * negative width or height keeps its current one.
 */
#include "ui/main/MainLayout.h"

namespace kolvex {

namespace {

// A zero size still counts as placeable; only a negative width or height is refused.
bool placeable(const TwipRect& rect) {
    return rect.width >= 0 && rect.height >= 0;
}

TwipRect placedOrKept(const TwipRect& wanted, const TwipRect& current) {
    return placeable(wanted) ? wanted : current;
}

}  // namespace

MainLayoutResult layoutMainWindow(const MainLayoutInput& in) {
    MainLayoutResult out;
    const int width = in.windowWidth;
    const int height = in.windowHeight;

    const int logTop = in.toolbarShown ? in.toolbarHeight : 0;
    out.resultLog = placedOrKept({0, logTop, width - kFrameWidthAllowance, in.resultLog.height}, in.resultLog);

    const int gripTop = out.resultLog.bottom();
    out.splitterGrip = placedOrKept({0, gripTop, width, kSplitterGripHeight}, {});
    out.dragBar = placedOrKept({0, gripTop, width, kDragBarHeight}, {});

    const TwipRect& log = out.resultLog;
    // With the status bar switched off, statusBarHeight is 0, so the test reduces to the window
    // being taller than the result log.
    if (height - log.height - 3.6 * in.statusBarHeight > 0) {
        const int listHeight =
            height - log.top - log.height - kDragBarHeight - in.statusBarHeight - kFrameHeightAllowance;
        out.scheduleList =
            placedOrKept({0, log.bottom() + kDragBarHeight, width - kFrameWidthAllowance, listHeight}, in.scheduleList);
    } else {
        out.scheduleList =
            placedOrKept({0, log.bottom() + kSplitterGripHeight, width - 100, in.scheduleList.height}, in.scheduleList);
    }
    return out;
}

int clampSplitterPosition(int position, int resultLogTop, int windowHeight) {
    int p = position;
    if (p < resultLogTop)
        p = resultLogTop;
    if (p > windowHeight - kSplitterBottomMargin)
        p = windowHeight - kSplitterBottomMargin;
    return p;
}

std::optional<int> resultLogHeightForSplitter(int position, int resultLogTop, int windowHeight) {
    const int height = clampSplitterPosition(position, resultLogTop, windowHeight) - resultLogTop;
    if (height < 0)
        return std::nullopt;
    return height;
}

}  // namespace kolvex
