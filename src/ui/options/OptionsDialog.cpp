/*
 * The modal options dialog: a category tree on the left and, on the right, a stack of three pages
 * (description text, the registration list above its editor, and the general page). It edits a
 * working copy of the settings, never the live settings directly. A click in the tree goes through
 * openNode. openNode saves the current page's column widths and half-made edit as a draft,
 * switches the page, rebuilds the list from the working copy and then restores that page's draft.
 * The constructor's order matters, and the destructor saves window state only if the dialog was
 * ever shown. Each loading step runs inside errorLog.guard under this module's label.
 */
#include "ui/options/OptionsDialog.h"

#include "platform/ErrorLogLabels.h"
#include "platform/Translation.h"
#include "ui/common/WindowState.h"
#include "ui/options/CategoryNodes.h"
#include "ui/options/FocusHighlighter.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/OptionsStyle.h"
#include "ui/options/RegistrationEditor.h"
#include "ui/options/RegistrationListView.h"
#include "ui/options/RepaintLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kolvex {
namespace {

// Module label passed to every errorLog.guard call in this dialog.
constexpr QLatin1StringView kModule = ErrorLogLabel::frmOption;

// The dialog's first size and the tree's usual width; the tree is never narrower than this
// limit, the pages never narrower than they need.
constexpr QSize kDialogSize(712, 432);
constexpr int kTreeWidth = 183;
constexpr int kLeastTreeWidth = 100;

// Section name under which WindowState reads and writes this dialog's geometry, splitter, expanded
// nodes and column widths.
const QString kStateSection = QStringLiteral("options");

// The pages of the stack right of the tree.
enum Page { DescriptionPage, RegistrationsPage, GeneralOptionsPage };

// The SZ, PK and TR pages have a taller edit pane and give the list less of the height.
bool hasTallEditPane(OperationCode code) {
    return code == OperationCode::SZ || code == OperationCode::PK || code == OperationCode::TR;
}

// Two parts of `owner` one above the other, without margins; the lower one takes the height left.
QVBoxLayout* tightColumn(QWidget* owner, QWidget* top, QWidget* bottom) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(top);
    column->addWidget(bottom, 1);
    return column;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(editFont());
    // Not auto-default, so pressing Enter in an entry field does not press one of these buttons.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

OptionsDialog::OptionsDialog(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent)
    : QDialog(parent),
      m_context(context),
      m_setSchedulerTimerOff(std::move(setSchedulerTimerOff)),
      m_working(context.settings()) {
    setObjectName(QStringLiteral("frmOption"));
    setModal(true);
    setSizeGripEnabled(true);
    createWidgets();
    layOutWindow();
    // Handlers are connected before the settings load. Loading the general page therefore runs
    // them, including the timer callback, and loadFromSettings clears the changed state
    // afterwards.
    connectHandlers();
    // Sized before centring, since the centring below uses the dialog's rect.
    resize(kDialogSize);
    loadFromSettings();
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs after centring, so any saved geometry overrides the centred position.
    restoreWindowState();
}

OptionsDialog::~OptionsDialog() {
    // Saved when the dialog is destroyed, not when it closes, so the state reflects its last
    // layout.
    keepWindowState();
}

void OptionsDialog::createWidgets() {
    // Owned by the dialog and shared by the registration editor and the general page.
    m_highlighter = new FocusHighlighter(this);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("OptionsSplitter"));
    m_treeTitle = new QLabel(QCoreApplication::translate("Options", "カテゴリ"), this);
    m_treeTitle->setObjectName(QStringLiteral("lblTitle0"));
    styleTitleBar(m_treeTitle);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_pageTitle = new QLabel(this);
    m_pageTitle->setObjectName(QStringLiteral("lblTitle1"));
    styleTitleBar(m_pageTitle);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("lblDescription"));
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    m_description->setMargin(6);
    m_list = new RegistrationListView(this);
    m_list->setFont(editFont());
    m_editor = new RegistrationEditor(*m_highlighter, this);
    m_general = new GeneralPage(*m_highlighter, this);
    m_separator = new QFrame(this);
    m_separator->setObjectName(QStringLiteral("lblLine"));
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_addButton = makeButton(QCoreApplication::translate("Options", "追加(&R)"), QStringLiteral("btnRegist0"), this);
    m_updateButton = makeButton(QCoreApplication::translate("Options", "更新(&U)"), QStringLiteral("btnRegist1"), this);
    m_deleteButton = makeButton(QCoreApplication::translate("Options", "削除(&D)"), QStringLiteral("btnRegist2"), this);
    m_applyButton = makeButton(QCoreApplication::translate("Options", "反映(&A)"), QStringLiteral("btnRegist3"), this);
    m_previewButton =
        makeButton(QCoreApplication::translate("Options", "試行(&I)"), QStringLiteral("btnPreview"), this);
}

void OptionsDialog::layOutWindow() {
    auto* treePane = new QWidget(m_splitter);
    tightColumn(treePane, m_treeTitle, m_tree);
    // The tree pane can shrink to 100 pixels at the least, and the splitter cannot collapse it
    // entirely.
    treePane->setMinimumWidth(kLeastTreeWidth);

    m_registrationPage = new QWidget(this);
    // The layout is kept so showPageFor can change how the list and editor share the height.
    m_registrationRows = tightColumn(m_registrationPage, m_list, m_editor);
    m_pages = new QStackedWidget(this);
    m_pages->insertWidget(DescriptionPage, m_description);
    m_pages->insertWidget(RegistrationsPage, m_registrationPage);
    m_pages->insertWidget(GeneralOptionsPage, m_general);

    auto* pagePane = new QWidget(m_splitter);
    tightColumn(pagePane, m_pageTitle, m_pages);

    m_splitter->addWidget(treePane);
    m_splitter->addWidget(pagePane);
    m_splitter->setChildrenCollapsible(false);
    // The tree keeps its width when the window is resized.
    m_splitter->setStretchFactor(0, 0);  // a larger window widens the pages
    m_splitter->setStretchFactor(1, 1);

    // 反映 on the left, apart from the buttons that edit the list.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_applyButton);
    buttons->addStretch(1);
    // Each editing button is preceded by a 12-pixel gap, with a stretch separating them from the
    // apply button.
    for (QPushButton* button : {m_previewButton, m_addButton, m_updateButton, m_deleteButton}) {
        buttons->addSpacing(12);
        buttons->addWidget(button);
    }
    auto* window = new QVBoxLayout(this);
    // No margin on the top or left, so the splitter meets the window's edges.
    window->setContentsMargins(0, 0, 8, 8);
    window->addWidget(m_splitter, 1);
    window->addWidget(m_separator);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(12, 0, 0, 0);
    buttonRow->addLayout(buttons);
    window->addLayout(buttonRow);

    // Tab goes down the pane and then along the buttons from left to right.
    setTabOrder(m_tree, m_list);
    setTabOrder(m_list, m_editor->field(EditField::Keyword));
    // The editor's own fields are ordered from the keyword field down to the recycle check; from
    // there, Tab continues to the general page.
    setTabOrder(m_editor->control(EditControl::RecycleCheck), m_general->depthField());
    setTabOrder(m_general->depthField(), m_general->closeToTray());
    setTabOrder(m_general->closeToTray(), m_general->timerOff());
    setTabOrder(m_general->timerOff(), m_general->startAtLogOn());
    setTabOrder(m_general->startAtLogOn(), m_general->languageBox());
    setTabOrder(m_general->languageBox(), m_applyButton);
    setTabOrder(m_applyButton, m_previewButton);
    setTabOrder(m_previewButton, m_addButton);
    setTabOrder(m_addButton, m_updateButton);
    setTabOrder(m_updateButton, m_deleteButton);
}

void OptionsDialog::connectHandlers() {
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { openNode(item); });
    // Both a click and a change of current item open the node; openNode ignores the node already
    // open, so the two firing together do no double work.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { openNode(item); });
    connect(m_addButton, &QPushButton::clicked, this, &OptionsDialog::addRegistration);
    connect(m_updateButton, &QPushButton::clicked, this, &OptionsDialog::updateRegistration);
    connect(m_deleteButton, &QPushButton::clicked, this, &OptionsDialog::deleteRegistration);
    connect(m_applyButton, &QPushButton::clicked, this, &OptionsDialog::applyChanges);
    connect(m_previewButton, &QPushButton::clicked, this, &OptionsDialog::previewEditPane);
    connect(m_list, &RegistrationListView::rowClicked, this, &OptionsDialog::loadRow);
    connect(m_list, &RegistrationListView::deletePressed, this, &OptionsDialog::deleteRegistration);
    connect(m_list, &RegistrationListView::headerClicked, this, &OptionsDialog::sortListBy);
    connect(m_editor, &RegistrationEditor::browseRequested, this, &OptionsDialog::browseForFolder);
    connect(m_general->timerOff(), &QCheckBox::toggled, this, [this](bool checked) {
        // The scheduler's timer is switched as soon as the box toggles, without waiting for apply.
        m_setSchedulerTimerOff(checked);
        markChanged();
    });
    connect(m_general->closeToTray(), &QCheckBox::toggled, this, &OptionsDialog::markChanged);
    connect(m_general->startAtLogOn(), &QCheckBox::toggled, this, &OptionsDialog::setStartAtLogOn);
    // Editing the depth enables apply but does not call markChanged.
    connect(m_general->depthField(), &QLineEdit::textChanged, this, [this] { m_applyButton->setEnabled(true); });
    connect(m_general->languageBox(), &QComboBox::currentIndexChanged, this, &OptionsDialog::markChanged);
}

void OptionsDialog::loadFromSettings() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::Form_Load, [&] {
        setWindowTitle(QCoreApplication::translate("Options", "オプション"));
        // The settings are read first, because fillListFromSettings and the general page need the
        // working copy.
        takeSettings();
        fillTree();
        // Gives the tree the width of its labels and the pages the rest of the first width (712 -
        // 183 = 529), even if the tree came out wider.
        m_splitter->setSizes({treeWidthForLabels(), kDialogSize.width() - kTreeWidth});
        m_editor->keepRoomForEveryPage();
        // Order 0 has no node, so the list starts with no page and WF's columns, and
        // fillListFromSettings then does nothing.
        startList(0);
        clearEditPane();
        fillListFromSettings();
        // Measured after the list and editor are filled, so the minimum size fits their content.
        keepRoomForEveryPage();
        // The dialog opens on the general page, but the tree has no current node yet.
        showPageFor(QStringLiteral("AL"));
        // Loading the general page ran its change handlers; opening starts unchanged.
        m_applyButton->setEnabled(false);
        m_changed = false;
    });
}

// The least size holds the largest page, so that it stays one size whichever page is shown.
void OptionsDialog::keepRoomForEveryPage() {
    QSize least;
    // An empty code gives the description page, SZ a registration page with the tall edit pane,
    // and AL the general page. The loop ends on the general page.
    for (const QString& page : {QString(), codeText(OperationCode::SZ), QStringLiteral("AL")}) {
        showPageFor(page);
        // Invalidated so the minimum size is recalculated for the page just shown, not cached from
        // the previous one.
        layout()->invalidate();
        least = least.expandedTo(layout()->totalMinimumSize());
    }
    setMinimumSize(least);
}

void OptionsDialog::restoreWindowState() {
    const WindowState state = WindowState::read(kStateSection);
    state.restoreGeometry(*this);
    state.restoreSplitter(*m_splitter);
    const QList<int> expanded = state.numbers(QStringLiteral("expanded"));
    // Expanded nodes are stored by their order number, the same value fillTree puts in each item's
    // data.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (expanded.contains((*it)->data(0, Qt::UserRole).toInt()))
            (*it)->setExpanded(true);
    for (const OperationCode code : kAllOperationCodes) {
        const QList<int> widths = state.numbers(QStringLiteral("columns/") + codeText(code));
        // Only operations with saved widths get an entry; the rest use the list's defaults.
        if (!widths.isEmpty())
            m_columnWidths.insert(code, widths);
    }
}

// Only a dialog that was on the screen has a size worth keeping.
void OptionsDialog::keepWindowState() const {
    // m_everShown is set in showEvent; a dialog built but never shown writes nothing.
    if (!m_everShown)
        return;
    WindowState state = WindowState::read(kStateSection);
    state.keepGeometry(*this);
    state.keepSplitter(*m_splitter);
    QList<int> expanded;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->isExpanded())
            expanded.append((*it)->data(0, Qt::UserRole).toInt());
    state.keepNumbers(QStringLiteral("expanded"), expanded);
    QHash<OperationCode, QList<int>> widths = m_columnWidths;
    // The current page's widths are still in the list, not yet in m_columnWidths, so they are
    // taken from the list directly.
    if (m_page)
        widths.insert(m_page->code(), m_list->columnWidths());
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        state.keepNumbers(QStringLiteral("columns/") + codeText(it.key()), it.value());
    state.write();  // a state that cannot be kept costs only the defaults next time
}

void OptionsDialog::showEvent(QShowEvent* event) {
    m_everShown = true;
    QDialog::showEvent(event);
}

void OptionsDialog::takeSettings() {
    // Replaces the working copy with a new copy of the current settings, dropping any edits not
    // applied.
    m_working = WorkingCopy(m_context.settings());
    m_general->load(m_context.settings().system);
    // The language comes from its own file, not from SystemSettings.
    m_general->setLanguageChoice(readLanguageChoice(languageChoiceFile()));
}

void OptionsDialog::fillTree() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_InitTree, [&] {
        // Blocks the tree's signals so clearing it and adding items do not reach openNode through
        // currentItemChanged.
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        QHash<int, QTreeWidgetItem*> byOrder;
        for (const CategoryNode& node : categoryNodes()) {
            // Parent order 0 finds no item in the map, giving a top-level item. A parent is always
            // built before its children, so a lookup never misses for any other parent.
            QTreeWidgetItem* parentItem = byOrder.value(node.parentOrder);
            auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
            item->setText(0, node.text);
            item->setToolTip(0, node.text);  // readable also when the tree is made narrow
            // Nine nodes share a text: a click is matched by this creation number alone.
            item->setData(0, Qt::UserRole, node.order);
            byOrder.insert(node.order, item);
        }
        // Everything starts collapsed; restoreWindowState expands the saved nodes afterwards.
        m_tree->collapseAll();
    });
}

// The tree opens as wide as its longest label with every node open (scroll bar included),
// and never narrower than its usual width.
int OptionsDialog::treeWidthForLabels() {
    // Expanded so the width hint covers the nested labels, then collapsed again below.
    m_tree->expandAll();
    // The tree's own width of its column counts each label's indentation.
    const QAbstractItemView* view = m_tree;
    // Widest label plus the frame on both sides plus room for a vertical scroll bar.
    const int labels = view->sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
                       m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    m_tree->collapseAll();
    // For example, labels measuring 150 give 183, and labels measuring 210 give 210.
    return std::max(kTreeWidth, labels);
}

void OptionsDialog::startList(int nodeOrder) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_InitList, [&] {
        const CategoryNode* node = categoryNode(nodeOrder);
        // The previous page is dropped here, so keepPageState must have run before this call.
        m_page.reset();
        if (node && node->kind == NodeKind::Registrations)
            m_page.emplace(*node->code, QList<RegistrationRow>{});
        // Any other node gets the six common columns on a list that stays hidden.
        m_list->showPage(m_page ? *m_page : RegistrationPage(OperationCode::WF, {}));
        // A new page starts at its first column, wherever the last one was scrolled to.
        m_list->horizontalScrollBar()->setValue(0);
    });
}

void OptionsDialog::fillListFromSettings() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetControls, [&] {
        if (!m_page)
            return;
        // Rows come from the working copy, so edits made in this dialog but not yet applied still
        // show.
        const LoadedRows loaded = rowsFromSettings(m_page->code(), m_working[m_page->code()]);
        for (const RegistrationRow& row : loaded.rows) m_page->add(row);
        m_list->showPage(*m_page);
        // The rows that could be read are already shown; the throw only reports that some were
        // not.
        if (!loaded.complete)
            throw KolvexError(FailureKind::OutOfRange);
    });
}

void OptionsDialog::showPageFor(const QString& code) {
    const std::optional<OperationCode> operation = codeFromText(code);
    const bool general = code == QStringLiteral("AL");
    m_editor->setFieldSet(operation);
    // A known operation code gives the registration page, AL the general page, and anything else
    // the description page.
    m_pages->setCurrentIndex(operation ? RegistrationsPage : general ? GeneralOptionsPage : DescriptionPage);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pageTitle, m_separator, m_addButton, m_updateButton,
                                                           m_deleteButton, m_previewButton})
        widget->setVisible(operation.has_value());
    if (operation) {
        // The list gives the taller edit panes more of the height.
        const bool tall = hasTallEditPane(*operation);
        // The list and editor split the height 5:4 for the tall panes and 7:3 for the others.
        m_registrationRows->setStretchFactor(m_list, tall ? 5 : 7);
        m_registrationRows->setStretchFactor(m_editor, tall ? 4 : 3);
    }
}

void OptionsDialog::clearEditPane() {
    m_editor->clear();
    // Clearing the editor also forgets the list's selected row, so update and delete no longer
    // point at it.
    if (m_page)
        m_page->forgetSelection();
}

void OptionsDialog::openNode(QTreeWidgetItem* node) {
    if (!node)
        return;
    const int order = node->data(0, Qt::UserRole).toInt();
    // The node already open is ignored, which also absorbs the second signal from a single click.
    if (order == m_currentNode)
        return;
    // The lock lasts until this method returns, covering the whole page switch.
    const RepaintLock lock(this, RepaintLock::BusyPointer);
    m_context.errorLog.guard(kModule, ErrorLogLabel::Tree_NodeClick, [&] {
        const CategoryNode* clicked = categoryNode(order);
        if (!clicked)
            throw KolvexError(FailureKind::OutOfRange);
        // Taken while m_page still holds the page being left; startList below replaces it.
        keepPageState();
        // Reset on every switch, and set again only for the TR page, where the folder field is the
        // destination.
        m_editor->setFolderIsDestination(false);
        switch (clicked->kind) {
            case NodeKind::Description:
                m_description->setText(categoryDescription(order));
                showPageFor(QString());
                break;
            case NodeKind::Registrations:
                m_pageTitle->setText(operationName(*clicked->code));
                showPageFor(codeText(*clicked->code));
                m_editor->setFolderIsDestination(*clicked->code == OperationCode::TR);
                break;
            case NodeKind::General:
                m_pageTitle->setText(QCoreApplication::translate("Options", "全般"));
                showPageFor(QStringLiteral("AL"));
                break;
        }
        // Recorded before the rebuild, so a failure further on still leaves this node as the
        // current one.
        m_currentNode = order;
        startList(order);
        fillListFromSettings();
        clearEditPane();
        // The draft is restored last, after clearEditPane, so it is not wiped by the clearing.
        restorePageState();
    });
}

void OptionsDialog::keepPageState() {
    if (!m_page)
        return;
    const OperationCode code = m_page->code();
    m_columnWidths.insert(code, m_list->columnWidths());
    // A blank editor drops any earlier draft for this operation, so returning to the page shows an
    // empty editor.
    if (m_editor->isBlank())
        m_drafts.remove(code);
    else
        m_drafts.insert(code, {m_editor->input(), m_page->selected()});
}

void OptionsDialog::restorePageState() {
    if (!m_page)
        return;
    const OperationCode code = m_page->code();
    // An operation with no kept widths passes an empty list.
    m_list->setColumnWidths(m_columnWidths.value(code));
    const auto draft = m_drafts.constFind(code);
    if (draft == m_drafts.cend())
        return;
    m_editor->restore(draft->input);
    // The row the half-made change was for, unless the list no longer has it.
    if (draft->selectedRow && *draft->selectedRow < m_page->rows().size()) {
        m_page->select(*draft->selectedRow);
        m_list->setCurrentItem(m_list->topLevelItem(*draft->selectedRow));
    }
}

}  // namespace kolvex
