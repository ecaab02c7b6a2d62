#include "ui/main/MainStatusBar.h"

#include "platform/Clock.h"
#include "platform/Translation.h"

#include <QLabel>

namespace kolvex {

namespace {

// What the three right panels must have room for, whatever the font and language: the free space
// of a large disk, a date and a time. The status text takes whatever width they leave.
QStringList panelSamples() {
    return {QString(), QCoreApplication::translate("StatusBar", "空き容量：%1").arg(QStringLiteral("9999.9GB")),
            QStringLiteral("0000/00/00"), QStringLiteral("00:00")};
}

}  // namespace

MainStatusBar::MainStatusBar(const Clock& clock, QWidget* parent) : QStatusBar(parent), m_clock(clock) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);
    for (const QString& sample : panelSamples()) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMargin(2);
        if (!sample.isEmpty())
            panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(sample) + 2 * (panel->frameWidth() + 8));
        m_panels.append(panel);
        addPermanentWidget(panel, m_panels.size() == 1 ? 1 : 0);
    }
    // The status text, long while a run shows its progress, never widens the window.
    m_panels[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_panels[2]->setAlignment(Qt::AlignCenter);
    m_panels[3]->setAlignment(Qt::AlignCenter);

    showClock();
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &MainStatusBar::showClock);
    m_clockTimer.start();
}

void MainStatusBar::setStatusText(const QString& text) {
    m_panels[0]->setText(text);
}

void MainStatusBar::keepRoomForStatus(const QString& text) {
    m_panels[0]->setMinimumWidth(m_panels[0]->fontMetrics().horizontalAdvance(text) +
                                 2 * (m_panels[0]->frameWidth() + 2));
}

void MainStatusBar::setFreeSpaceText(const QString& text) {
    m_panels[1]->setText(text);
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
