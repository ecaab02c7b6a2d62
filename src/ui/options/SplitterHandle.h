#pragma once

#include <QWidget>

namespace kolvex {

// The handle between the category tree and the right pane. A press starts a drag, moves
// report the pointer's offset from the handle's left edge, and the release ends it.
class SplitterHandle : public QWidget {
    Q_OBJECT

public:
    explicit SplitterHandle(QWidget* parent);

Q_SIGNALS:
    void dragStarted();
    void dragMoved(int offset);
    void dragEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_dragging = false;
};

}  // namespace kolvex
