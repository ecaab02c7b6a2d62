/*
 * Tracks a press, move and release drag with m_dragging and reports it as three signals. Moves
 * outside a drag are ignored.
 */
#include "ui/options/SplitterHandle.h"

#include <QMouseEvent>

namespace kolvex {

SplitterHandle::SplitterHandle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgSplitter"));
    setCursor(Qt::SplitHCursor);
}

void SplitterHandle::mousePressEvent(QMouseEvent*) {
    m_dragging = true;
    Q_EMIT dragStarted();
}

void SplitterHandle::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        Q_EMIT dragMoved(static_cast<int>(event->position().x()));
}

void SplitterHandle::mouseReleaseEvent(QMouseEvent*) {
    // A release without a press here emits nothing.
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT dragEnded();
}

}  // namespace kolvex
