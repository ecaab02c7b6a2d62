#include "ui/main/MainStatusBar.h"

#include "platform/Clock.h"
#include "ui/common/Twips.h"
#include "ui/main/MainLayout.h"

#include <QLabel>

namespace kolvex {

namespace {

// Widths of the four panels in twips. The status text (about 4950 in a window of the initial
// size) takes whatever width the other three leave.
constexpr int kPanelWidths[] = {0, 2505, 1440, 1440};

}  // namespace

MainStatusBar::MainStatusBar(const Clock& clock, QWidget* parent) : QStatusBar(parent), m_clock(clock) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);
    const Twips twips(*this);
    for (const int width : kPanelWidths) {
        auto* panel = new QLabel(this);
        panel->setMinimumWidth(twips.toPixels(width));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        m_panels.append(panel);
        addPermanentWidget(panel, m_panels.size() == 1 ? 1 : 0);
    }
    // The status text, long while a run shows its progress, never widens the window.
    m_panels[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_panels[2]->setAlignment(Qt::AlignCenter);
    m_panels[3]->setAlignment(Qt::AlignCenter);
    setFixedHeight(twips.toPixels(kShownStatusBarHeight));

    showClock();
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &MainStatusBar::showClock);
    m_clockTimer.start();
}

void MainStatusBar::setStatusText(const QString& text) {
    m_panels[0]->setText(text);
}

void MainStatusBar::setFreeSpaceText(const QString& text) {
    m_panels[1]->setText(text);
}

void MainStatusBar::setShownInWindow(bool shown) {
    m_shown = shown;
    setVisible(shown);
}

int MainStatusBar::layoutHeight() const {
    return m_shown ? kShownStatusBarHeight : 0;
}

QString MainStatusBar::panelText(int panel) const {
    return m_panels.value(panel - 1) ? m_panels[panel - 1]->text() : QString();
}

void MainStatusBar::showClock() {
    const QDateTime now = m_clock.now();
    m_panels[2]->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    m_panels[3]->setText(now.toString(QStringLiteral("H:mm")));
}

}  // namespace kolvex
