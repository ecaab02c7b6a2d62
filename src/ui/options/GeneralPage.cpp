/*
 * Builds the general options page and moves its values between the controls and SystemSettings.
 * load sets the controls from the settings and store writes them back; the language is kept
 * separately through setLanguageChoice and languageChoice, which use the LanguageChoice value
 * stored as each combo item's data. Every control is created with this page as parent and placed
 * on a vertical layout: the depth row, three check boxes, the language row, then a stretch. Only
 * the depth field is registered with the shared FocusHighlighter.
 */
#include "ui/options/GeneralPage.h"

#include "platform/Translation.h"
#include "ui/options/FocusHighlighter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kolvex {
namespace {

QCheckBox* addCheckBox(const QString& caption, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

GeneralPage::GeneralPage(FocusHighlighter& highlighter, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOption"));
    // The page paints its own background, so it is opaque inside the dialog's page stack.
    setAutoFillBackground(true);
    m_depth = new QLineEdit(this);
    m_depth->setObjectName(QStringLiteral("txtSub"));
    m_depth->setAlignment(Qt::AlignRight);
    m_depthLabel = new QLabel(QCoreApplication::translate("Options", "サブフォルダの処理階層数(&F)"), this);
    // The label's mnemonic moves the focus to the depth field.
    m_depthLabel->setBuddy(m_depth);
    m_depthNote = new QLabel(QCoreApplication::translate("Options", "（0:全階層）"), this);
    m_closeToTray = addCheckBox(QCoreApplication::translate("Options", "閉じるボタンでシステムトレイへ(&X)"),
                                QStringLiteral("chkEnd"), this);
    m_timerOff =
        addCheckBox(QCoreApplication::translate("Options", "タイマーOFF(&T)"), QStringLiteral("chkTimer"), this);
    m_startAtLogOn = addCheckBox(QCoreApplication::translate("Options", "スタートアップへ登録(&U)"),
                                 QStringLiteral("chkStart"), this);
    // Highlighting on focus applies to the depth field only; the check boxes and language box are
    // not watched.
    highlighter.watch(m_depth);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cboLanguage"));
    // Each language by its own name, as language choosers show them.
    m_language->addItem(QCoreApplication::translate("Options", "自動"),
                        QVariant::fromValue(int(LanguageChoice::Automatic)));
    // Item data is the int value of LanguageChoice; setLanguageChoice and languageChoice depend on
    // that encoding.
    m_language->addItem(QStringLiteral("日本語"), QVariant::fromValue(int(LanguageChoice::Japanese)));
    m_language->addItem(QStringLiteral("English"), QVariant::fromValue(int(LanguageChoice::English)));
    auto* languageLabel = new QLabel(QCoreApplication::translate("Options", "言語(&L)"), this);
    languageLabel->setBuddy(m_language);
    auto* languageNote = new QLabel(QCoreApplication::translate("Options", "（次回の起動から）"), this);
    // Room for a depth of five digits, in whatever font.
    const QFontMetrics metrics = m_depth->fontMetrics();
    // Starts from the field's minimum width, takes away one widest character, and adds the width
    // of "00000" plus 12 pixels. For example, a hint of 40, a widest glyph of 10 and "00000" at 35
    // give 40 - 10 + 35 + 12 = 77.
    m_depth->setFixedWidth(m_depth->minimumSizeHint().width() - metrics.maxWidth() +
                           metrics.horizontalAdvance(QStringLiteral("00000")) + 12);

    auto* depthRow = new QHBoxLayout;
    depthRow->setSpacing(13);
    depthRow->addWidget(m_depthLabel);
    depthRow->addWidget(m_depth);
    depthRow->addWidget(m_depthNote);
    // The stretch keeps the depth row's widgets packed to the left.
    depthRow->addStretch(1);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(13, 20, 13, 10);
    rows->setSpacing(12);
    rows->addLayout(depthRow);
    // The check boxes are stacked in this order: close to tray, timer off, start at log-on.
    for (QCheckBox* box : {m_closeToTray, m_timerOff, m_startAtLogOn}) rows->addWidget(box);
    auto* languageRow = new QHBoxLayout;
    languageRow->setSpacing(13);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(m_language);
    languageRow->addWidget(languageNote);
    languageRow->addStretch(1);
    rows->addLayout(languageRow);
    // The final stretch keeps the rows at the top when the page is taller than they need.
    rows->addStretch(1);
}

void GeneralPage::load(const SystemSettings& system) {
    // Each setChecked emits toggled only when the state actually changes, so loading settings
    // equal to the current state triggers no handler.
    m_timerOff->setChecked(system.schedulerOff);
    m_closeToTray->setChecked(system.closeToTray);
    m_startAtLogOn->setChecked(system.startAtLogOn);
    // A depth that is no number shows empty: 反映 asks for one.
    m_depth->setText(system.subfolderDepth.present() ? QString::number(system.subfolderDepth.value()) : QString());
}

void GeneralPage::store(SystemSettings& system) const {
    // The text is stored as subfolderDepthFrom parses it, whether empty, not a number or valid;
    // store does no checking of its own.
    system.subfolderDepth = subfolderDepthFrom(m_depth->text());
    system.startAtLogOn = m_startAtLogOn->isChecked();
    system.closeToTray = m_closeToTray->isChecked();
    system.schedulerOff = m_timerOff->isChecked();
}

void GeneralPage::setLanguageChoice(LanguageChoice choice) {
    // A choice with no matching item gives index -1, which leaves the box with no current item.
    m_language->setCurrentIndex(m_language->findData(QVariant::fromValue(int(choice))));
}

LanguageChoice GeneralPage::languageChoice() const {
    // With no current item the data is invalid and toInt gives 0, which is then cast to
    // LanguageChoice as it stands.
    return LanguageChoice(m_language->currentData().toInt());
}

}  // namespace kolvex
