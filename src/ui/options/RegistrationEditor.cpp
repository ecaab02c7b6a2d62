/*
 * Builds the edit pane's controls once, files each in m_controls under its EditControl id and lays
 * them out in fixed rows. From then on setFieldSet only hides and shows controls, so switching
 * pages never rebuilds widgets. Values move between the controls and a RegistrationInput through
 * input, restore and load. load checks selector texts against the entries; restore accepts any
 * text and leaves no selection for unknown ones. Line edits and selectors are handed to the
 * FocusHighlighter as they are made.
 */
#include "ui/options/RegistrationEditor.h"

#include "platform/Translation.h"
#include "ui/options/FocusHighlighter.h"
#include "ui/options/OptionsStyle.h"
#include "ui/options/RegistrationColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvex {

using E = EditControl;

namespace {

// Returns false for any text that is not an exact entry and leaves the selector as it was. A unit
// of "TByte", for example, matches none of Byte to GByte.
bool selectEntry(QComboBox* selector, const QString& text) {
    const int index = selector->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    selector->setCurrentIndex(index);
    return true;
}

// A field never narrower than the text it is made for.
void keepRoomFor(QLineEdit* field, const QString& sample) {
    const QFontMetrics metrics = field->fontMetrics();
    // Takes one maxWidth of the font off the hint and adds the sample's advance, so the least
    // width follows the sample's digits rather than the font's widest glyph.
    field->setMinimumWidth(field->minimumSizeHint().width() - metrics.maxWidth() + metrics.horizontalAdvance(sample));
}

// The pages that differ in their rows; the other pages show WF's.
constexpr OperationCode kPageKinds[] = {OperationCode::WF, OperationCode::SZ, OperationCode::PK, OperationCode::TR};

// Index -1 means no selection. An empty string stands for it in RegistrationInput, and checkInput
// reports that empty string as missing.
QString selectedText(const QComboBox* selector) {
    return selector->currentIndex() < 0 ? QString() : selector->currentText();
}

// The controls each kind of page shows beyond the folder row, 処理 and the times.
QList<E> extraControls(OperationCode code) {
    // SZ and PK both end with the two checkboxes. TR adds its keyword, extension and source rows
    // and shows no checkbox. Codes not listed get only the checkboxes, as WF does.
    switch (code) {
        case OperationCode::SZ:
            return {E::SizeLabel,          E::SizeField,      E::UnitSelector,
                    E::ComparisonSelector, E::SubfolderCheck, E::RecycleCheck};
        case OperationCode::PK:
            return {E::DaysLabel, E::DaysField, E::DaysNote, E::SubfolderCheck, E::RecycleCheck};
        case OperationCode::TR:
            return {E::KeywordLabel, E::KeywordField, E::ExtensionLabel, E::ExtensionField,
                    E::SourceLabel,  E::SourceField,  E::SourceButton};
        default:
            return {E::SubfolderCheck, E::RecycleCheck};
    }
}

}  // namespace

RegistrationEditor::RegistrationEditor(FocusHighlighter& highlighter, QWidget* parent)
    : QWidget(parent), m_highlighter(highlighter) {
    setObjectName(QStringLiteral("picEdit"));
    // Each field is made before its label so the label can take it as buddy. The label's &
    // mnemonic then moves focus to that field.
    m_keyword = addLineEdit(E::KeywordField, QStringLiteral("txtName"), false);
    addLabel(E::KeywordLabel, QCoreApplication::translate("Options", "転送キーワード(&K)"), QStringLiteral("lblName"),
             m_keyword);
    m_extension = addLineEdit(E::ExtensionField, QStringLiteral("txtType"), false);
    addLabel(E::ExtensionLabel, QCoreApplication::translate("Options", "拡張子(&E)"), QStringLiteral("lblType"),
             m_extension);
    m_source = addLineEdit(E::SourceField, QStringLiteral("txtPath0"), false);
    addLabel(E::SourceLabel, QCoreApplication::translate("Options", "転送元フォルダ(&O)"), QStringLiteral("lblPath0"),
             m_source);
    addBrowseButton(E::SourceButton, QStringLiteral("btnPath0"), 0);
    m_folder = addLineEdit(E::FolderField, QStringLiteral("txtPath1"), false);
    m_folderLabel = addLabel(E::FolderLabel, QCoreApplication::translate("Options", "実行フォルダ(&S)"),
                             QStringLiteral("lblPath1"), m_folder);
    addBrowseButton(E::FolderButton, QStringLiteral("btnPath1"), 1);
    m_size = addLineEdit(E::SizeField, QStringLiteral("txtSize"), true);
    addLabel(E::SizeLabel, QCoreApplication::translate("Options", "右記に指定したサイズのファイルを削除(&F)"),
             QStringLiteral("lblSize"), m_size);
    m_unit = addSelector(E::UnitSelector, QStringLiteral("comSize0"), unitEntries());
    m_comparison = addSelector(E::ComparisonSelector, QStringLiteral("comSize1"), comparisonEntries());
    m_process = addSelector(E::ProcessSelector, QStringLiteral("comSyori"), processEntries());
    addLabel(E::ProcessLabel, QCoreApplication::translate("Options", "処理(&P)"), QStringLiteral("lblSyori"),
             m_process);
    // The start minute is limited to 2 characters and the interval to 3. Whether the minute lies
    // in 00 to 59 is left to checkInput.
    m_start = addLineEdit(E::StartField, QStringLiteral("txtTime0"), true, 2);
    addLabel(E::StartLabel, QCoreApplication::translate("Options", "初期起動(&T)"), QStringLiteral("lblTime0"),
             m_start);
    m_interval = addLineEdit(E::IntervalField, QStringLiteral("txtTime1"), true, 3);
    addLabel(E::IntervalLabel, QCoreApplication::translate("Options", "分、実行間隔(&M)"), QStringLiteral("lblTime1"),
             m_interval);
    // Has no buddy and no mnemonic; it only reads after the interval field.
    addLabel(E::EveryLabel, QCoreApplication::translate("Options", "分おき"), QStringLiteral("lblTime2"), nullptr);
    m_days = addLineEdit(E::DaysField, QStringLiteral("txtDel"), true);
    addLabel(E::DaysLabel, QCoreApplication::translate("Options", "削除日付(&V)"), QStringLiteral("lblDel"), m_days);
    addLabel(E::DaysNote, QCoreApplication::translate("Options", "（入力した日数以前のファイル削除　0：日付指定無し）"),
             QStringLiteral("lblDelNote"), nullptr);
    // The checkboxes are made here rather than by a helper. They are not given to the highlighter,
    // and they get the edit font and their m_controls entries by hand below.
    m_subfolders = new QCheckBox(QCoreApplication::translate("Options", "サブフォルダもチェック(&C)"), this);
    m_subfolders->setObjectName(QStringLiteral("chkSub"));
    m_recycle = new QCheckBox(QCoreApplication::translate("Options", "ゴミ箱に移動(&L)"), this);
    m_recycle->setObjectName(QStringLiteral("chkGomi"));
    for (QCheckBox* box : {m_subfolders, m_recycle}) box->setFont(editFont());
    m_controls.insert(E::SubfolderCheck, m_subfolders);
    m_controls.insert(E::RecycleCheck, m_recycle);
    m_highlighter.watch(m_keyword, true);
    m_highlighter.watch(m_extension, true);
    // Tab order follows the rows from top to bottom; a "..." button comes right after its field.
    const QList<QWidget*> order = {m_keyword,    m_extension,
                                   m_source,     m_controls.value(E::SourceButton),
                                   m_folder,     m_controls.value(E::FolderButton),
                                   m_size,       m_unit,
                                   m_comparison, m_process,
                                   m_start,      m_interval,
                                   m_days,       m_subfolders,
                                   m_recycle};
    // setTabOrder links each control to the next. Controls hidden by setFieldSet stay in the
    // chain, and Qt skips invisible widgets when tabbing.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // The samples match the length limits where there is one: 2 digits for the start and 3 for the
    // interval. Size gets room for 7 digits and days for 5.
    keepRoomFor(m_start, QStringLiteral("00"));
    keepRoomFor(m_interval, QStringLiteral("000"));
    keepRoomFor(m_size, QStringLiteral("0000000"));
    keepRoomFor(m_days, QStringLiteral("00000"));
    // Must come after every control is in m_controls, because each row looks its controls up by
    // id.
    layOutRows();
}

void RegistrationEditor::layOutRows() {
    // A row whose controls are all hidden takes no room: the page shows only its own rows.
    auto row = [this](std::initializer_list<std::pair<E, int>> items) {
        auto* line = new QHBoxLayout;
        for (const auto& [id, stretch] : items) {
            // Each of these three opens the second group of controls in its row.
            if (id == E::StartLabel || id == E::RecycleCheck || id == E::ExtensionLabel)
                line->addSpacing(12);  // a wider gap between the row's groups
            line->addWidget(m_controls.value(id), stretch);
        }
        return line;
    };
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 6, 12, 6);
    // Equal stretch above the rows and below them keeps the rows centred when the pane is taller
    // than they need.
    rows->addStretch(1);
    rows->addLayout(row({{E::KeywordLabel, 0}, {E::KeywordField, 1}, {E::ExtensionLabel, 0}, {E::ExtensionField, 1}}));
    rows->addLayout(row({{E::SourceLabel, 0}, {E::SourceField, 1}, {E::SourceButton, 0}}));
    rows->addLayout(row({{E::FolderLabel, 0}, {E::FolderField, 1}, {E::FolderButton, 0}}));
    rows->addLayout(row({{E::SizeLabel, 0}, {E::SizeField, 1}, {E::UnitSelector, 1}, {E::ComparisonSelector, 1}}));
    rows->addLayout(row({{E::ProcessLabel, 0},
                         {E::ProcessSelector, 1},
                         {E::StartLabel, 0},
                         {E::StartField, 1},
                         {E::IntervalLabel, 0},
                         {E::IntervalField, 1},
                         {E::EveryLabel, 0}}));
    rows->addLayout(row({{E::DaysLabel, 0}, {E::DaysField, 1}, {E::DaysNote, 0}}));
    // The stretch after the checkboxes keeps them at the left, since their own stretch is 0.
    QHBoxLayout* checks = row({{E::SubfolderCheck, 0}, {E::RecycleCheck, 0}});
    checks->addStretch(1);
    rows->addLayout(checks);
    rows->addStretch(1);
}

// Shows each page kind's set in turn and invalidates the layout so minimumSize is computed for the
// controls now visible. The widest wins: if WF needed 400 and TR 520, the pane's least width would
// be 520. It ends with every control hidden, so the current page's set has to be shown again with
// setFieldSet.
void RegistrationEditor::keepRoomForEveryPage() {
    int least = 0;
    for (const OperationCode code : kPageKinds) {
        setFieldSet(code);
        layout()->invalidate();
        least = std::max(least, layout()->minimumSize().width());
    }
    setMinimumWidth(least);
    setFieldSet(std::nullopt);
}

QLabel* RegistrationEditor::addLabel(E id, const QString& caption, const QString& name, QWidget* buddy) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(editFont());
    // Labels made without a buddy, such as 分おき and the days note, only carry text.
    if (buddy)
        label->setBuddy(buddy);
    m_controls.insert(id, label);
    return label;
}

QLineEdit* RegistrationEditor::addLineEdit(E id, const QString& name, bool rightAligned, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setFont(editFont());
    if (rightAligned)
        edit->setAlignment(Qt::AlignRight);
    // A maxLength of 0 leaves QLineEdit's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    m_highlighter.watch(edit);
    m_controls.insert(id, edit);
    return edit;
}

QComboBox* RegistrationEditor::addSelector(E id, const QString& name, const QStringList& entries) {
    auto* selector = new QComboBox(this);
    selector->setObjectName(name);
    selector->setFont(editFont());
    selector->addItems(entries);
    // Starts with no selection, so an untouched selector reads as empty in input().
    selector->setCurrentIndex(-1);
    selector->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // every entry shown whole
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_highlighter.watch(selector);
    m_controls.insert(id, selector);
    return selector;
}

void RegistrationEditor::addBrowseButton(E id, const QString& name, int index) {
    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setObjectName(name);
    // Not auto-default, so pressing Enter in a field does not press the "..." button.
    button->setAutoDefault(false);
    // As narrow as its text allows, not as wide as a dialog button.
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) + 16;
    // The button is as wide as its text plus 16 but never narrower than its height hint plus 4.
    // With a 12-pixel text and a 30-pixel height hint, the limit is max(28, 34) = 34.
    button->setMaximumWidth(std::max(textWidth, button->sizeHint().height() + 4));
    // index is captured by value, so each button emits its own index. These match folderField: 0
    // is the source and 1 the folder.
    connect(button, &QPushButton::clicked, this, [this, index] { Q_EMIT browseRequested(index); });
    m_controls.insert(id, button);
}

// Hides every control first, so nothing of the previous page stays visible. It then shows the ten
// shared controls and the code's extras. With no code, everything stays hidden.
void RegistrationEditor::setFieldSet(std::optional<OperationCode> code) {
    for (QWidget* control : std::as_const(m_controls)) control->hide();
    if (!code)
        return;
    QList<E> shown = {E::FolderLabel, E::FolderField, E::FolderButton,  E::ProcessLabel,  E::ProcessSelector,
                      E::StartLabel,  E::StartField,  E::IntervalLabel, E::IntervalField, E::EveryLabel};
    shown += extraControls(*code);
    for (E id : shown) m_controls.value(id)->show();
}

void RegistrationEditor::setFolderIsDestination(bool destination) {
    // Only the label text changes; both texts keep the &S mnemonic, and the buddy is still the
    // folder field.
    m_folderLabel->setText(destination ? QCoreApplication::translate("Options", "転送先フォルダ(&S)")
                                       : QCoreApplication::translate("Options", "実行フォルダ(&S)"));
}

void RegistrationEditor::clear() {
    for (QLineEdit* edit : {m_keyword, m_extension, m_source, m_folder, m_size, m_start, m_interval, m_days})
        edit->clear();
    for (QComboBox* selector : {m_unit, m_comparison, m_process}) selector->setCurrentIndex(-1);
    m_subfolders->setChecked(false);
    m_recycle->setChecked(false);
}

// Line edits give their text as typed, with no trimming. Selectors give their shown entry, or an
// empty string when nothing is selected.
RegistrationInput RegistrationEditor::input() const {
    RegistrationInput in;
    in.keyword = m_keyword->text();
    in.extension = m_extension->text();
    in.source = m_source->text();
    in.folder = m_folder->text();
    in.size = m_size->text();
    in.unit = selectedText(m_unit);
    in.comparison = selectedText(m_comparison);
    in.process = selectedText(m_process);
    in.startMinute = m_start->text();
    in.interval = m_interval->text();
    in.days = m_days->text();
    in.subfolders = m_subfolders->isChecked();
    in.recycle = m_recycle->isChecked();
    return in;
}

// Only these three fields are written back, because checkInput fills only them: keyword and
// extension with "*" on TR, and days with "0" on PK.
void RegistrationEditor::showValidatedDefaults(const RegistrationInput& input) {
    m_keyword->setText(input.keyword);
    m_extension->setText(input.extension);
    m_days->setText(input.days);
}

void RegistrationEditor::restore(const RegistrationInput& in) {
    const QList<std::pair<QLineEdit*, QString>> texts = {
        {m_keyword, in.keyword}, {m_extension, in.extension}, {m_source, in.source},     {m_folder, in.folder},
        {m_size, in.size},       {m_start, in.startMinute},   {m_interval, in.interval}, {m_days, in.days}};
    for (const auto& [edit, text] : texts) edit->setText(text);
    // findText gives -1 for an empty or unknown text, which returns the selector to no selection
    // instead of failing as load does.
    for (const auto& [selector, text] :
         {std::pair{m_unit, in.unit}, std::pair{m_comparison, in.comparison}, std::pair{m_process, in.process}})
        selector->setCurrentIndex(selector->findText(text, Qt::MatchExactly));
    m_subfolders->setChecked(in.subfolders);
    m_recycle->setChecked(in.recycle);
}

bool RegistrationEditor::isBlank() const {
    // True only when every text is empty and both checkboxes are unticked, since a default
    // RegistrationInput holds exactly that.
    return input() == RegistrationInput{};
}

// Fields are filled in the page's column order and loading stops at the first selector that does
// not match. After a false return, the earlier fields hold the row's values and the later ones
// keep what they had before.
bool RegistrationEditor::load(OperationCode code, const RegistrationInput& in) {
    // Only TR uses keyword, extension and source. It has no checkboxes, days or size, so it
    // returns right after the times.
    if (code == OperationCode::TR) {
        m_keyword->setText(in.keyword);
        m_extension->setText(in.extension);
        m_source->setText(in.source);
    }
    m_folder->setText(in.folder);
    if (!selectEntry(m_process, in.process))
        return false;
    m_start->setText(in.startMinute);
    m_interval->setText(in.interval);
    if (code == OperationCode::TR)
        return true;
    m_subfolders->setChecked(in.subfolders);
    m_recycle->setChecked(in.recycle);
    if (code == OperationCode::PK)
        m_days->setText(in.days);
    if (code == OperationCode::SZ) {
        m_size->setText(in.size);
        // The unit is matched before the comparison. If the unit fails, the comparison selector is
        // left untouched.
        return selectEntry(m_unit, in.unit) && selectEntry(m_comparison, in.comparison);
    }
    return true;
}

QWidget* RegistrationEditor::field(EditField field) const {
    switch (field) {
        case EditField::Keyword:
            return m_keyword;
        case EditField::Extension:
            return m_extension;
        case EditField::Source:
            return m_source;
        case EditField::Folder:
            return m_folder;
        case EditField::Size:
            return m_size;
        case EditField::Unit:
            return m_unit;
        case EditField::Comparison:
            return m_comparison;
        case EditField::Process:
            return m_process;
        case EditField::StartMinute:
            return m_start;
        case EditField::Interval:
            return m_interval;
        case EditField::Days:
            return m_days;
    }
    // Reached only for a value outside EditField.
    return nullptr;
}

QLineEdit* RegistrationEditor::folderField(int index) const {
    // Any index other than 0 gives the folder field.
    return index == 0 ? m_source : m_folder;
}

}  // namespace kolvex
