#pragma once

#include <QWidget>

namespace kolvex {

// The thin grip between the two lists. It shows the north-south sizing pointer and reports a
// drag as the pointer's height within the grip, in pixels.
class SplitterGrip : public QWidget {
    Q_OBJECT

public:
    explicit SplitterGrip(QWidget* parent = nullptr);

Q_SIGNALS:
    void dragStarted();
    void dragMoved(int yWithinGrip);
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

}  // namespace kolvex
