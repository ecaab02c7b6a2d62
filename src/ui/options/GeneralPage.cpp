#include "ui/options/GeneralPage.h"

#include "ui/common/Twips.h"
#include "ui/options/FocusHighlighter.h"
#include "ui/options/OptionsLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kolvex {
namespace {

QCheckBox* addCheckBox(const QString& caption, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

constexpr int kDepthFieldWidth = 900;

}  // namespace

GeneralPage::GeneralPage(FocusHighlighter& highlighter, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOption"));
    setAutoFillBackground(true);
    m_depth = new QLineEdit(this);
    m_depth->setObjectName(QStringLiteral("txtSub"));
    m_depth->setAlignment(Qt::AlignRight);
    m_depthLabel = new QLabel(QStringLiteral("サブフォルダの処理階層数(&F)"), this);
    m_depthLabel->setBuddy(m_depth);
    m_depthNote = new QLabel(QStringLiteral("（0:全階層）"), this);
    m_closeToTray = addCheckBox(QStringLiteral("閉じるボタンでシステムトレイへ(&X)"), QStringLiteral("chkEnd"), this);
    m_timerOff = addCheckBox(QStringLiteral("タイマーOFF(&T)"), QStringLiteral("chkTimer"), this);
    m_startAtLogOn = addCheckBox(QStringLiteral("スタートアップへ登録(&U)"), QStringLiteral("chkStart"), this);
    highlighter.watch(m_depth);
}

void GeneralPage::load(const SystemSettings& system) {
    m_timerOff->setChecked(system.schedulerOff);
    m_closeToTray->setChecked(system.closeToTray);
    m_startAtLogOn->setChecked(system.startAtLogOn);
    // A depth that is no number shows empty: 反映 asks for one.
    m_depth->setText(system.subfolderDepth.present() ? QString::number(system.subfolderDepth.value()) : QString());
}

void GeneralPage::store(SystemSettings& system) const {
    system.subfolderDepth = subfolderDepthFrom(m_depth->text());
    system.startAtLogOn = m_startAtLogOn->isChecked();
    system.closeToTray = m_closeToTray->isChecked();
    system.schedulerOff = m_timerOff->isChecked();
}

QSize GeneralPage::rowsExtent(const Twips& twips) const {
    using namespace optionslayout;
    const int depthRow = twips.toTwips(m_depthLabel->sizeHint().width()) + kGeneralIndent + kDepthFieldWidth +
                         kGeneralIndent + twips.toTwips(m_depthNote->sizeHint().width());
    int width = kGeneralIndent + depthRow;
    int height = twips.toTwips(m_depth->sizeHint().height());
    for (const QCheckBox* box : {m_closeToTray, m_timerOff, m_startAtLogOn}) {
        width = std::max(width, kGeneralIndent + twips.toTwips(box->sizeHint().width()));
        height = std::max(height, twips.toTwips(box->sizeHint().height()));
    }
    return {width, height};
}

void GeneralPage::placeRows(const Twips& twips) {
    using namespace optionslayout;
    const int left = twips.toPixels(kGeneralIndent);
    const int gap = twips.toPixels(kGeneralIndent);
    auto centreAt = [&](QWidget* widget, int x, int row, int width) {
        const QSize hint = widget->sizeHint();
        const int centre = twips.toPixels(kGeneralRowPitch * row);
        widget->setGeometry(x, centre - hint.height() / 2, width > 0 ? width : hint.width(), hint.height());
        return x + widget->width();
    };
    int x = centreAt(m_depthLabel, left, 1, 0);
    x = centreAt(m_depth, x + gap, 1, twips.toPixels(kDepthFieldWidth));
    centreAt(m_depthNote, x + gap, 1, 0);
    centreAt(m_closeToTray, left, 2, 0);
    centreAt(m_timerOff, left, 3, 0);
    centreAt(m_startAtLogOn, left, 4, 0);
}

}  // namespace kolvex
