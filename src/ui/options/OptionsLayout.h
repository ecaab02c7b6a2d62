#pragma once

#include "settings/OperationCode.h"

#include <QHash>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// The options dialog's geometry, in 1/1440 inch. Pure arithmetic; the dialog converts the
// results to pixels. A placement whose size would be zero or less is left out (nullopt), and
// the control keeps its previous geometry.
namespace kolvex::optionslayout {

inline constexpr int kInitialWidth = 10680;
inline constexpr int kInitialHeight = 6480;
inline constexpr int kInitialSplitter = 2745;
inline constexpr int kSplitterMargin = 1500;  // the tree and the right pane keep at least this
inline constexpr int kHandleWidth = 30;
inline constexpr int kDragBarWidth = 50;
inline constexpr int kButtonWidth = 1170;
inline constexpr int kButtonHeight = 330;
inline constexpr int kSeparatorHeight = 40;
inline constexpr int kFolderColumnWidth = 4000;
inline constexpr int kColumnWidth = 1000;

// A splitter position kept inside the window: at least 1500, at most width − 1500.
int clampSplitter(int position, int windowWidth);

// The SZ, PK and TR pages have a taller edit pane (five rows) and give the list 0.4 of the height
// instead of half.
bool hasTallEditPane(OperationCode code);

struct RegionInput {
    QSize window;       // the window's size
    int treeWidth;      // the splitter position
    int titleHeight;    // height of the title bars
    bool tallEditPane;  // the SZ, PK and TR pages give the list 0.4 of the height instead of half
};

enum Button { Add, Update, Delete, Apply };

struct Regions {
    std::optional<QRect> leftTitle, tree, handle, dragBar, rightTitle, generalPage, list, editPane, description,
        separator;
    std::array<std::optional<QRect>, 4> buttons;  // indexed by Button
    std::optional<QRect> previewButton;           // 試行, left of 追加
    int margin = 0;                               // e: 5 % of the list's width
    int gap = 0;                                  // f: 1 % of the list's width
    int listWidth = 0;
};

Regions layoutRegions(const RegionInput& input);

// The controls of the edit pane.
enum class EditControl {
    KeywordLabel,
    KeywordField,
    ExtensionLabel,
    ExtensionField,
    SourceLabel,
    SourceField,
    SourceButton,
    FolderLabel,
    FolderField,
    FolderButton,
    SizeLabel,
    SizeField,
    UnitSelector,
    ComparisonSelector,
    ProcessLabel,
    ProcessSelector,
    StartLabel,
    StartField,
    IntervalLabel,
    IntervalField,
    EveryLabel,
    DaysLabel,
    DaysField,
    DaysNote,
    SubfolderCheck,
    RecycleCheck,
};

struct EditPaneInput {
    OperationCode code;
    QSize pane;  // the edit pane's size
    int listWidth;
    int margin;                         // e
    int gap;                            // f
    QHash<EditControl, QSize> natural;  // preferred sizes; labels and buttons keep their width
};

// Places the rows of the page's edit pane, in the pane's coordinates.
QHash<EditControl, QRect> layoutEditPane(const EditPaneInput& input);

// The general page's rows are centred 500, 1000, 1500 and 2000 from its top, 200 from its left.
inline constexpr int kGeneralRowPitch = 500;
inline constexpr int kGeneralIndent = 200;
inline constexpr int kGeneralRows = 4;

// What the dialog's smallest size has to hold.
struct LeastSizeInput {
    int treeWidth;
    int titleHeight;
    QHash<EditControl, QSize> natural;   // as for the edit pane
    QHash<EditControl, int> leastWidth;  // fields and selectors: the narrowest that still shows them
    QSize generalPage;                   // the general page's widest row (its indent included) and
                                         // its tallest row
};

// Whether a window of `size` shows every page whole: on each registration page the edit rows
// lie inside the edit pane and apart from each other, each field at least its least width; the
// general page's rows fit its area; the buttons stand apart.
bool fitsEveryPage(QSize window, const LeastSizeInput& input);
// The smallest window that does.
QSize leastWindowSize(const LeastSizeInput& input);

}  // namespace kolvex::optionslayout
