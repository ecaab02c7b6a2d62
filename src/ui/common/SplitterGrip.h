#pragma once

#include <QWidget>

namespace kolvex {

// The grip of a window's splitter. It shows the sizing pointer of its direction; a press with
// the left button starts a drag, moves report the pointer's offset from the grip's top edge
// (a grip between parts above and below) or left edge (parts left and right), and the release
// ends the drag.
class SplitterGrip : public QWidget {
    Q_OBJECT

public:
    // `between` is Qt::Vertical for parts above and below each other, Qt::Horizontal for parts
    // side by side.
    SplitterGrip(Qt::Orientation between, QWidget* parent);

Q_SIGNALS:
    void dragStarted();
    void dragMoved(int offset);
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::Orientation m_between;
    bool m_dragging = false;
};

}  // namespace kolvex
