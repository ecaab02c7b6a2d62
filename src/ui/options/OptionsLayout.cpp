/*
 * Turns window and control sizes into the options dialog's geometry. layoutRegions splits the
 * window into the tree, splitter handle, titles, list, edit pane, separator and button row.
 * layoutEditPane places one operation code's edit controls in rows. fitsEveryPage and
 * leastWindowSize use both to find the smallest window in which every page kind's layout fits,
 * with no region missing and no control missing, overlapping or too narrow. Every size is an int,
 * and `placed` gives nothing for a region with no room, which the fit checks read as a failure.
 */
#include "ui/options/OptionsLayout.h"

#include <QList>

#include <cmath>

namespace kolvex::optionslayout {
namespace {

// A width or height of zero or below yields no rectangle rather than an empty one, so a region
// squeezed out by a small window shows up as nothing to the fit checks.
std::optional<QRect> placed(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QRect(left, top, width, height);
}

// Rounds to the nearest whole unit, halves away from zero: 0.05 of 4850 is 242.5 and gives 243.
int percentOf(double fraction, int length) {
    return static_cast<int>(std::lround(fraction * length));
}

// One item of an edit row: the control, its width, and the gap before it.
struct RowItem {
    EditControl control;
    int width;
    int gapBefore;
};

}  // namespace

// Keeps the splitter at least kSplitterMargin from each edge of the window.
int clampSplitter(int position, int windowWidth) {
    // On a window narrower than both margins the upper bound wins, as the drag bar's does.
    return std::min(std::max(position, kSplitterMargin), windowWidth - kSplitterMargin);
}

// The list's width is what the window leaves after the tree and 160 more. Margin and gap are 5%
// and 1% of it, so a list 6000 wide gives a margin of 300 and a gap of 60. The tree's height
// leaves room for the button row and 1200 more below it.
Regions layoutRegions(const RegionInput& in) {
    Regions r;
    const int width = in.window.width();
    const int height = in.window.height();
    const int right = in.treeWidth + kHandleWidth;
    const int treeHeight = height - kButtonHeight - 1200;
    r.listWidth = width - in.treeWidth - 160;
    r.margin = percentOf(0.05, r.listWidth);
    r.gap = percentOf(0.01, r.listWidth);

    r.leftTitle = placed(0, 0, in.treeWidth, in.titleHeight);
    r.tree = placed(0, in.titleHeight, in.treeWidth, treeHeight);
    r.handle = placed(in.treeWidth, 0, kHandleWidth, height);
    r.dragBar = placed(in.treeWidth, 0, kDragBarWidth, height);
    r.rightTitle = placed(right, 0, r.listWidth, in.titleHeight);
    r.generalPage = placed(right, 0, r.listWidth, height - 510);
    // A tall pane's page gives the list 40% of the window height, any other page 50%. At a height
    // of 6000 that is 2400 or 3000, and the edit pane gets the rest of the tree's height below the
    // list.
    const int listHeight = percentOf(in.tallEditPane ? 0.4 : 0.5, height);
    r.list = placed(right, in.titleHeight, r.listWidth, listHeight);
    r.editPane = placed(right, in.titleHeight + listHeight, r.listWidth, treeHeight - listHeight);
    r.description = placed(right, 0, r.listWidth, height);

    // The separator is 700 narrower than the window, so its left edge is (700 - 100) / 2 = 300 at
    // any width.
    const int separatorWidth = width - 700;
    const int separatorTop = in.titleHeight + treeHeight + 100;
    r.separator = placed((width - separatorWidth - 100) / 2, separatorTop, separatorWidth, kSeparatorHeight);

    const int buttonTop = separatorTop + kSeparatorHeight + 100;
    // 反映 sits at the left margin. The others are packed from the right edge inward, one margin
    // apart: 削除 rightmost, then 更新, then 追加, with 試行 left of them. At width 8000 and margin 300,
    // 削除 ends at 7580.
    r.buttons[Apply] = placed(r.margin, buttonTop, kButtonWidth, kButtonHeight);
    int buttonRight = width - (r.margin + 120);
    for (Button button : {Delete, Update, Add}) {
        r.buttons[button] = placed(buttonRight - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
        buttonRight -= kButtonWidth + r.margin;
    }
    r.previewButton = placed(buttonRight - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    return r;
}

// These codes' edit panes hold four rows of controls, so their rows are pitched at a fifth of the
// pane's height instead of a quarter.
bool hasTallEditPane(OperationCode code) {
    return code == OperationCode::SZ || code == OperationCode::PK || code == OperationCode::TR;
}

// Each row is filled left to right from the margin, adding each item's gap and then its width. Row
// r is centred at pitch × (r + 1). A control whose width or height is not positive is left out;
// editPaneFits counts on that.
QHash<EditControl, QRect> layoutEditPane(const EditPaneInput& in) {
    using E = EditControl;
    const int e = in.margin;
    const int f = in.gap;
    // A control absent from `natural` gets QSize's default size, which is invalid and negative, so
    // it is never placed.
    auto w = [&](E control) { return in.natural.value(control).width(); };
    // The field takes whatever the label, the button, both margins and one gap leave of the pane's
    // width.
    auto folderRow = [&](E label, E field, E button) {
        return QList<RowItem>{{label, w(label), 0},
                              {field, in.pane.width() - 2 * e - f - w(label) - w(button), f},
                              {button, w(button), 0}};
    };
    // Three time fields share this width: a third of the list's width after the four labels and
    // four margins.
    const int timeWidth = percentOf(
        0.33, in.listWidth - w(E::ProcessLabel) - w(E::StartLabel) - w(E::IntervalLabel) - w(E::EveryLabel) - 4 * e);
    const QList<RowItem> times = {{E::ProcessLabel, w(E::ProcessLabel), 0},   {E::ProcessSelector, timeWidth, f},
                                  {E::StartLabel, w(E::StartLabel), e},       {E::StartField, timeWidth, f},
                                  {E::IntervalLabel, w(E::IntervalLabel), f}, {E::IntervalField, timeWidth, f},
                                  {E::EveryLabel, w(E::EveryLabel), f}};
    const QList<RowItem> checks = {{E::SubfolderCheck, w(E::SubfolderCheck), 0},
                                   {E::RecycleCheck, w(E::RecycleCheck), e}};
    const QList<RowItem> folder = folderRow(E::FolderLabel, E::FolderField, E::FolderButton);
    const int sizeWidth = percentOf(0.33, in.listWidth - w(E::SizeLabel) - f - 2 * e);
    const QList<RowItem> size = {{E::SizeLabel, w(E::SizeLabel), 0},
                                 {E::SizeField, sizeWidth, f},
                                 {E::UnitSelector, sizeWidth, f},
                                 {E::ComparisonSelector, sizeWidth, f}};
    const QList<RowItem> days = {{E::DaysLabel, w(E::DaysLabel), 0},
                                 {E::DaysField, in.listWidth - w(E::DaysLabel) - w(E::DaysNote) - 3 * f - 2 * e, f},
                                 {E::DaysNote, w(E::DaysNote), f}};
    const int keywordWidth = percentOf(0.45, in.listWidth - w(E::KeywordLabel) - w(E::ExtensionLabel) - 2 * f - 2 * e);
    const QList<RowItem> keyword = {{E::KeywordLabel, w(E::KeywordLabel), 0},
                                    {E::KeywordField, keywordWidth, f},
                                    {E::ExtensionLabel, w(E::ExtensionLabel), e},
                                    {E::ExtensionField, keywordWidth, f}};

    QList<QList<RowItem>> rows;
    switch (in.code) {
        case OperationCode::SZ:
            rows = {folder, size, times, checks};
            break;
        case OperationCode::PK:
            rows = {folder, times, days, checks};
            break;
        case OperationCode::TR:
            rows = {keyword, folderRow(E::SourceLabel, E::SourceField, E::SourceButton), folder, times};
            break;
        default:
            rows = {folder, times, checks};
            break;
    }
    // On a pane of height 1000, a tall pane's rows centre at 200, 400, 600 and 800, and three rows
    // at 250, 500 and 750.
    const int pitch = in.pane.height() / (hasTallEditPane(in.code) ? 5 : 4);

    QHash<EditControl, QRect> result;
    for (int r = 0; r < rows.size(); ++r) {
        const int centre = pitch * (r + 1);
        int x = e;
        for (const RowItem& item : rows[r]) {
            x += item.gapBefore;
            const int height = in.natural.value(item.control).height();
            if (item.width > 0 && height > 0)
                result.insert(item.control, QRect(x, centre - height / 2, item.width, height));
            x += item.width;
        }
    }
    return result;
}

namespace {

// The codes whose pages differ in their edit rows; the other pages are laid out as WF's.
constexpr OperationCode kPageKinds[] = {OperationCode::WF, OperationCode::SZ, OperationCode::PK, OperationCode::TR};

// Fails when a control leaves the pane, is narrower than its least width (1 when none is given),
// or overlaps one already placed.
bool editPaneFits(OperationCode code, const Regions& regions, const LeastSizeInput& in) {
    if (!regions.editPane)
        return false;
    const QSize pane = regions.editPane->size();
    const QHash<EditControl, QRect> placed =
        layoutEditPane({code, pane, regions.listWidth, regions.margin, regions.gap, in.natural});
    const QRect inside(QPoint(0, 0), pane);
    QList<QRect> taken;
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        const QRect& rect = it.value();
        if (!inside.contains(rect) || rect.width() < in.leastWidth.value(it.key(), 1))
            return false;
        for (const QRect& other : taken)
            if (rect.intersects(other))
                return false;
        taken.append(rect);
    }
    // A control left out had no room at all.
    return placed.size() == layoutEditPane({code, QSize(1 << 20, 1 << 20), 1 << 20, 1, 1, in.natural}).size();
}

// Every one of the four buttons must have room, and so must the separator and 試行.
bool buttonsFit(const Regions& regions) {
    for (const auto& button : regions.buttons)
        if (!button)
            return false;
    // 試行 is the leftmost of the buttons on the right.
    return regions.separator && regions.previewButton &&
           regions.buttons[Apply]->right() < regions.previewButton->left();
}

// The last row's bottom is the rows times their pitch plus half the page's natural height.
bool generalPageFits(const Regions& regions, const LeastSizeInput& in) {
    const int lastRowBottom = kGeneralRowPitch * kGeneralRows + in.generalPage.height() / 2;
    return regions.generalPage && regions.generalPage->width() >= in.generalPage.width() &&
           regions.generalPage->height() >= lastRowBottom;
}

}  // namespace

// Each page kind changes the list's share of the height, so the tree, the buttons and the general
// page are checked once for every kind as well.
bool fitsEveryPage(QSize window, const LeastSizeInput& in) {
    for (OperationCode code : kPageKinds) {
        const Regions regions = layoutRegions({window, in.treeWidth, in.titleHeight, hasTallEditPane(code)});
        if (!regions.tree || !buttonsFit(regions) || !generalPageFits(regions, in) || !editPaneFits(code, regions, in))
            return false;
    }
    return true;
}

// Width starts at the tree plus one splitter margin and grows by 15 until everything fits at
// height 65536. Height then grows from 15 at that width. A dimension that never fits stops at the
// limit.
QSize leastWindowSize(const LeastSizeInput& in) {
    // What fits across does not depend on the height, nor what fits down on the width: find the
    // width at an ample height, then the height at that width. One pixel at 96 DPI is 15 twips.
    constexpr int step = 15;
    constexpr int limit = 1 << 16;
    int width = in.treeWidth + kSplitterMargin;
    while (width < limit && !fitsEveryPage(QSize(width, limit), in)) width += step;
    int height = step;
    while (height < limit && !fitsEveryPage(QSize(width, height), in)) height += step;
    return {width, height};
}

}  // namespace kolvex::optionslayout
