#include "ui/options/OptionsDialog.h"

#include "platform/ErrorLogLabels.h"
#include "ui/common/SplitterGrip.h"
#include "ui/common/Twips.h"
#include "ui/options/CategoryNodes.h"
#include "ui/options/FocusHighlighter.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/OptionsLayout.h"
#include "ui/options/OptionsStyle.h"
#include "ui/options/RegistrationEditor.h"
#include "ui/options/RegistrationListView.h"
#include "ui/options/RepaintLock.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmOption;

// A table of the edit pane's controls with each value converted (between pixels and twips).
template <typename Value, typename Convert>
auto converted(const QHash<optionslayout::EditControl, Value>& values, Convert convert) {
    QHash<optionslayout::EditControl, decltype(convert(values.cbegin().value()))> result;
    for (auto it = values.cbegin(); it != values.cend(); ++it) result.insert(it.key(), convert(it.value()));
    return result;
}

void placeIfSized(QWidget* widget, const std::optional<QRect>& twipsRect, const Twips& twips) {
    if (!twipsRect)
        return;
    const QRect pixels = twips.toPixels(*twipsRect);
    if (pixels.width() > 0 && pixels.height() > 0)
        widget->setGeometry(pixels);
}

}  // namespace

OptionsDialog::OptionsDialog(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent)
    : QDialog(parent),
      m_context(context),
      m_setSchedulerTimerOff(std::move(setSchedulerTimerOff)),
      m_working(context.settings()),
      m_splitter(optionslayout::kInitialSplitter) {
    setObjectName(QStringLiteral("frmOption"));
    setModal(true);
    setSizeGripEnabled(true);
    createWidgets();
    connectHandlers();
    const Twips twips(*this);
    resize(twips.toPixels(optionslayout::kInitialWidth), twips.toPixels(optionslayout::kInitialHeight));
    Form_Load();
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::createWidgets() {
    m_highlighter = new FocusHighlighter(this);
    m_treeTitle = new QLabel(QStringLiteral("カテゴリ"), this);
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
    m_separator->setFrameShape(QFrame::Box);
    const QStringList captions = {QStringLiteral("追加(&R)"), QStringLiteral("更新(&U)"), QStringLiteral("削除(&D)"),
                                  QStringLiteral("反映(&A)")};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(captions[i], this);
        m_buttons[i]->setObjectName(QStringLiteral("btnRegist%1").arg(i));
        m_buttons[i]->setFont(editFont());
        m_buttons[i]->setAutoDefault(false);
    }
    m_previewButton = new QPushButton(QStringLiteral("試行(&P)"), this);
    m_previewButton->setObjectName(QStringLiteral("btnPreview"));
    m_previewButton->setFont(editFont());
    m_previewButton->setAutoDefault(false);
    m_handle = new SplitterGrip(Qt::Horizontal, this);
    m_dragBar = new QWidget(this);
    m_dragBar->setObjectName(QStringLiteral("picSplitter"));
    m_dragBar->setAutoFillBackground(true);
    QPalette grey = m_dragBar->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    m_dragBar->setPalette(grey);
    m_dragBar->hide();
    // The general page covers the description; 反映 stays reachable above both.
    m_general->raise();
    m_buttons[optionslayout::Apply]->raise();
    m_dragBar->raise();
}

void OptionsDialog::connectHandlers() {
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Tree_NodeClick(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { Tree_NodeClick(item); });
    for (int i = 0; i < 4; ++i) connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { btnRegist_Click(i); });
    connect(m_previewButton, &QPushButton::clicked, this, &OptionsDialog::btnPreview_Click);
    connect(m_list, &RegistrationListView::rowClicked, this, &OptionsDialog::List_ItemClick);
    connect(m_list, &RegistrationListView::deletePressed, this, [this] { btnRegist_Click(optionslayout::Delete); });
    connect(m_list, &RegistrationListView::headerClicked, this, &OptionsDialog::List_ColumnClick);
    connect(m_editor, &RegistrationEditor::browseRequested, this, &OptionsDialog::F_GetFolder);
    connect(m_general->timerOff(), &QCheckBox::toggled, this, [this](bool checked) {
        m_setSchedulerTimerOff(checked);
        markChanged();
    });
    connect(m_general->closeToTray(), &QCheckBox::toggled, this, &OptionsDialog::markChanged);
    connect(m_general->startAtLogOn(), &QCheckBox::toggled, this, &OptionsDialog::chkStart_Click);
    connect(m_general->depthField(), &QLineEdit::textChanged, this,
            [this] { m_buttons[optionslayout::Apply]->setEnabled(true); });
    connect(m_handle, &SplitterGrip::dragStarted, this, [this] {
        m_dragBar->move(m_handle->x(), 0);
        m_dragBar->show();
    });
    connect(m_handle, &SplitterGrip::dragMoved, this, &OptionsDialog::dragSplitterTo);
    connect(m_handle, &SplitterGrip::dragEnded, this, &OptionsDialog::releaseSplitter);
}

void OptionsDialog::Form_Load() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::Form_Load, [&] {
        setWindowTitle(QStringLiteral("オプション"));
        S_InitSetting();
        S_InitTree();
        fitTreeToLabels();
        keepEveryPageWhole();
        S_InitList(0);
        S_ClearControls();
        S_SetControls();
        layoutWindow();
        S_SetVisible(QString());
        m_general->show();
        // Loading the general page ran its change handlers; opening starts unchanged.
        m_buttons[optionslayout::Apply]->setEnabled(false);
        m_changed = false;
    });
}

void OptionsDialog::S_InitSetting() {
    m_working = WorkingCopy(m_context.settings());
    m_general->load(m_context.settings().system);
}

void OptionsDialog::S_InitTree() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_InitTree, [&] {
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        QHash<int, QTreeWidgetItem*> byOrder;
        for (const CategoryNode& node : categoryNodes()) {
            QTreeWidgetItem* parentItem = byOrder.value(node.parentOrder);
            auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
            item->setText(0, node.text);
            item->setToolTip(0, node.text);  // readable also when the tree is made narrow
            // Nine nodes share a text: a click is matched by this creation number alone.
            item->setData(0, Qt::UserRole, node.order);
            byOrder.insert(node.order, item);
        }
        m_tree->collapseAll();
    });
}

// The tree opens as wide as its longest label with every node open (scroll bar included),
// and never narrower than its usual width.
void OptionsDialog::fitTreeToLabels() {
    m_tree->expandAll();
    // The tree's own width of its column counts each label's indentation.
    const QAbstractItemView* view = m_tree;
    const int labels = view->sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
                       m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    m_tree->collapseAll();
    m_splitter = std::max(m_splitter, Twips(*this).toTwips(labels));
}

// The dialog cannot be made so small that the rows of a page run into each other.
void OptionsDialog::keepEveryPageWhole() {
    const Twips twips(*this);
    optionslayout::LeastSizeInput least{m_splitter, twips.toTwips(m_treeTitle->sizeHint().height()), {}, {}, {}};
    least.natural = converted(m_editor->naturalSizes(), [&](QSize size) { return twips.toTwips(size); });
    least.leastWidth = converted(m_editor->leastWidths(), [&](int width) { return twips.toTwips(width); });
    least.generalPage = m_general->rowsExtent(twips);
    const QSize size = optionslayout::leastWindowSize(least);
    setMinimumSize(twips.toPixels(size.width()), twips.toPixels(size.height()));
}

void OptionsDialog::S_InitList(int nodeOrder) {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_InitList, [&] {
        const CategoryNode* node = categoryNode(nodeOrder);
        m_page.reset();
        if (node && node->kind == NodeKind::Registrations)
            m_page.emplace(*node->code, QList<RegistrationRow>{});
        // Any other node gets the six common columns on a list that stays hidden.
        m_list->showPage(m_page ? *m_page : RegistrationPage(OperationCode::WF, {}), Twips(*this));
        // A new page starts at its first column, wherever the last one was scrolled to.
        m_list->horizontalScrollBar()->setValue(0);
    });
}

void OptionsDialog::S_SetControls() {
    m_context.errorLog.guard(kModule, ErrorLogLabel::S_SetControls, [&] {
        if (!m_page)
            return;
        const LoadedRows loaded = rowsFromSettings(m_page->code(), m_working[m_page->code()]);
        for (const RegistrationRow& row : loaded.rows) m_page->add(row);
        m_list->showPage(*m_page, Twips(*this));
        if (!loaded.complete)
            throw KolvexError(FailureKind::OutOfRange);
    });
}

void OptionsDialog::S_SetVisible(const QString& code) {
    const std::optional<OperationCode> operation = codeFromText(code);
    const bool general = code == QStringLiteral("AL");
    m_editor->setVisible(operation.has_value());
    m_editor->setFieldSet(operation);
    m_general->setVisible(general);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_list, m_separator, m_buttons[0], m_buttons[1],
                                                           m_buttons[2], m_previewButton})
        widget->setVisible(operation.has_value());
    m_buttons[optionslayout::Apply]->show();
    m_pageTitle->setVisible(operation.has_value());
    if (!general)
        m_description->setVisible(!operation.has_value());
}

void OptionsDialog::S_ClearControls() {
    m_editor->clear();
    if (m_page)
        m_page->forgetSelection();
}

void OptionsDialog::Tree_NodeClick(QTreeWidgetItem* node) {
    if (!node)
        return;
    const int order = node->data(0, Qt::UserRole).toInt();
    if (order == m_currentNode)
        return;
    const RepaintLock lock(this, RepaintLock::BusyPointer);
    m_context.errorLog.guard(kModule, ErrorLogLabel::Tree_NodeClick, [&] {
        const CategoryNode* clicked = categoryNode(order);
        if (!clicked)
            throw KolvexError(FailureKind::OutOfRange);
        m_description->show();
        m_editor->setFolderIsDestination(false);
        switch (clicked->kind) {
            case NodeKind::Description:
                m_description->setText(categoryDescription(order));
                S_SetVisible(QString());
                break;
            case NodeKind::Registrations:
                m_pageTitle->setText(operationName(*clicked->code));
                S_SetVisible(codeText(*clicked->code));
                m_editor->setFolderIsDestination(*clicked->code == OperationCode::TR);
                break;
            case NodeKind::General:
                m_pageTitle->setText(QStringLiteral("全般"));
                S_SetVisible(QStringLiteral("AL"));
                break;
        }
        m_currentNode = order;
        S_InitList(order);
        layoutWindow();
        S_SetControls();
        S_ClearControls();
    });
}

void OptionsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutWindow();
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    layoutWindow();
}

void OptionsDialog::layoutWindow() {
    using namespace optionslayout;
    const Twips twips(*this);
    const QSize window = twips.toTwips(size());
    const Regions regions = layoutRegions({window, m_splitter, twips.toTwips(m_treeTitle->sizeHint().height()),
                                           m_page && optionslayout::hasTallEditPane(m_page->code())});
    // Each placement stands on its own: one that cannot be made is skipped.
    placeIfSized(m_treeTitle, regions.leftTitle, twips);
    placeIfSized(m_tree, regions.tree, twips);
    placeIfSized(m_handle, regions.handle, twips);
    if (!m_dragBar->isVisible())
        placeIfSized(m_dragBar, regions.dragBar, twips);
    placeIfSized(m_pageTitle, regions.rightTitle, twips);
    placeIfSized(m_general, regions.generalPage, twips);
    placeIfSized(m_list, regions.list, twips);
    placeIfSized(m_editor, regions.editPane, twips);
    placeIfSized(m_description, regions.description, twips);
    placeIfSized(m_separator, regions.separator, twips);
    for (int i = 0; i < 4; ++i) placeIfSized(m_buttons[i], regions.buttons[i], twips);
    placeIfSized(m_previewButton, regions.previewButton, twips);
    m_general->placeRows(twips);
    if (!m_page || !regions.editPane)
        return;
    const auto natural = converted(m_editor->naturalSizes(), [&](QSize size) { return twips.toTwips(size); });
    const QHash<EditControl, QRect> placed = layoutEditPane(
        {m_page->code(), regions.editPane->size(), regions.listWidth, regions.margin, regions.gap, natural});
    m_editor->place(converted(placed, [&](const QRect& rect) { return twips.toPixels(rect); }));
}

void OptionsDialog::S_SetSplitter(int position) {
    const Twips twips(*this);
    m_splitter = optionslayout::clampSplitter(position, twips.toTwips(width()));
    layoutWindow();
}

void OptionsDialog::dragSplitterTo(int offset) {
    const Twips twips(*this);
    const int left = twips.toTwips(m_handle->x() + offset);
    m_dragBar->move(twips.toPixels(optionslayout::clampSplitter(left, twips.toTwips(width()))), 0);
}

void OptionsDialog::releaseSplitter() {
    const Twips twips(*this);
    m_dragBar->hide();
    S_SetSplitter(twips.toTwips(m_dragBar->x()));
}

}  // namespace kolvex
