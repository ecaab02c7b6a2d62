#pragma once

#include <QStatusBar>
#include <QTimer>

class QLabel;

namespace kolvex {

class Clock;

// The four panels of the main window's status bar: the status text, the free space, and
// today's date and the time, which the bar keeps current itself.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    MainStatusBar(const Clock& clock, QWidget* parent = nullptr);

    void setStatusText(const QString& text);
    // The status text keeps room for this text whatever the window's width.
    void keepRoomForStatus(const QString& text);
    void setFreeSpaceText(const QString& text);

    QString panelText(int panel) const;  // 1 to 4

private:
    void showClock();

    const Clock& m_clock;
    QList<QLabel*> m_panels;
    QTimer m_clockTimer;
};

}  // namespace kolvex
