#include "ui/options/RegistrationEditor.h"

#include "ui/options/FocusHighlighter.h"
#include "ui/options/OptionsStyle.h"
#include "ui/options/RegistrationColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kolvex {

using E = optionslayout::EditControl;

namespace {

bool selectEntry(QComboBox* selector, const QString& text) {
    const int index = selector->findText(text, Qt::MatchExactly);
    if (index < 0)
        return false;
    selector->setCurrentIndex(index);
    return true;
}

QString selectedText(const QComboBox* selector) {
    return selector->currentIndex() < 0 ? QString() : selector->currentText();
}

// The controls each kind of page shows beyond the folder row, 処理 and the times.
QList<E> extraControls(OperationCode code) {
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
    m_keyword = addLineEdit(E::KeywordField, QStringLiteral("txtName"), false);
    addLabel(E::KeywordLabel, QStringLiteral("転送キーワード(&K)"), QStringLiteral("lblName"), m_keyword);
    m_extension = addLineEdit(E::ExtensionField, QStringLiteral("txtType"), false);
    addLabel(E::ExtensionLabel, QStringLiteral("拡張子(&E)"), QStringLiteral("lblType"), m_extension);
    m_source = addLineEdit(E::SourceField, QStringLiteral("txtPath0"), false);
    addLabel(E::SourceLabel, QStringLiteral("転送元フォルダ(&M)"), QStringLiteral("lblPath0"), m_source);
    addBrowseButton(E::SourceButton, QStringLiteral("btnPath0"), 0);
    m_folder = addLineEdit(E::FolderField, QStringLiteral("txtPath1"), false);
    m_folderLabel = addLabel(E::FolderLabel, QStringLiteral("実行フォルダ(&S)"), QStringLiteral("lblPath1"), m_folder);
    addBrowseButton(E::FolderButton, QStringLiteral("btnPath1"), 1);
    m_size = addLineEdit(E::SizeField, QStringLiteral("txtSize"), true);
    addLabel(E::SizeLabel, QStringLiteral("右記に指定したサイズのファイルを削除(&F)"), QStringLiteral("lblSize"),
             m_size);
    m_unit = addSelector(E::UnitSelector, QStringLiteral("comSize0"), unitEntries());
    m_comparison = addSelector(E::ComparisonSelector, QStringLiteral("comSize1"), comparisonEntries());
    m_process = addSelector(E::ProcessSelector, QStringLiteral("comSyori"), processEntries());
    addLabel(E::ProcessLabel, QStringLiteral("処理(&P)"), QStringLiteral("lblSyori"), m_process);
    m_start = addLineEdit(E::StartField, QStringLiteral("txtTime0"), true, 2);
    addLabel(E::StartLabel, QStringLiteral("初期起動(&T)"), QStringLiteral("lblTime0"), m_start);
    m_interval = addLineEdit(E::IntervalField, QStringLiteral("txtTime1"), true, 3);
    addLabel(E::IntervalLabel, QStringLiteral("分、実行間隔(&M)"), QStringLiteral("lblTime1"), m_interval);
    addLabel(E::EveryLabel, QStringLiteral("分おき"), QStringLiteral("lblTime2"), nullptr);
    m_days = addLineEdit(E::DaysField, QStringLiteral("txtDel"), true);
    addLabel(E::DaysLabel, QStringLiteral("削除日付(&V)"), QStringLiteral("lblDel"), m_days);
    addLabel(E::DaysNote, QStringLiteral("（入力した日数以前のファイル削除　0：日付指定無し）"),
             QStringLiteral("lblDelNote"), nullptr);
    m_subfolders = new QCheckBox(QStringLiteral("サブフォルダもチェック(&C)"), this);
    m_subfolders->setObjectName(QStringLiteral("chkSub"));
    m_recycle = new QCheckBox(QStringLiteral("ゴミ箱に移動(&L)"), this);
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
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QLabel* RegistrationEditor::addLabel(E id, const QString& caption, const QString& name, QWidget* buddy) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(editFont());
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
    selector->setCurrentIndex(-1);
    m_highlighter.watch(selector);
    m_controls.insert(id, selector);
    return selector;
}

void RegistrationEditor::addBrowseButton(E id, const QString& name, int index) {
    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index] { Q_EMIT browseRequested(index); });
    m_controls.insert(id, button);
}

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
    m_folderLabel->setText(destination ? QStringLiteral("転送先フォルダ(&S)") : QStringLiteral("実行フォルダ(&S)"));
}

void RegistrationEditor::clear() {
    for (QLineEdit* edit : {m_keyword, m_extension, m_source, m_folder, m_size, m_start, m_interval, m_days})
        edit->clear();
    for (QComboBox* selector : {m_unit, m_comparison, m_process}) selector->setCurrentIndex(-1);
    m_subfolders->setChecked(false);
    m_recycle->setChecked(false);
}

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

void RegistrationEditor::showValidatedDefaults(const RegistrationInput& input) {
    m_keyword->setText(input.keyword);
    m_extension->setText(input.extension);
    m_days->setText(input.days);
}

bool RegistrationEditor::load(OperationCode code, const RegistrationInput& in) {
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
    return nullptr;
}

QLineEdit* RegistrationEditor::folderField(int index) const {
    return index == 0 ? m_source : m_folder;
}

QHash<E, QSize> RegistrationEditor::naturalSizes() const {
    QHash<E, QSize> sizes;
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) sizes.insert(it.key(), it.value()->sizeHint());
    // The "..." buttons are square to their field's height.
    const int fieldHeight = m_folder->sizeHint().height();
    sizes[E::SourceButton] = sizes[E::FolderButton] = QSize(fieldHeight + 4, fieldHeight);
    return sizes;
}

QHash<E, int> RegistrationEditor::leastWidths() const {
    // Room for two digits in a line edit's frame (Qt's own least width holds the font's widest
    // character, a full-width one); a selector then still shows its arrow.
    const QFontMetrics metrics = m_start->fontMetrics();
    const int least =
        m_start->minimumSizeHint().width() - metrics.maxWidth() + metrics.horizontalAdvance(QStringLiteral("00"));
    QHash<E, int> widths;
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        if (qobject_cast<QLineEdit*>(it.value()) || qobject_cast<QComboBox*>(it.value()))
            widths.insert(it.key(), least);
    return widths;
}

void RegistrationEditor::place(const QHash<E, QRect>& geometry) {
    for (auto it = geometry.cbegin(); it != geometry.cend(); ++it)
        if (QWidget* control = m_controls.value(it.key()))
            control->setGeometry(it.value());
}

}  // namespace kolvex
