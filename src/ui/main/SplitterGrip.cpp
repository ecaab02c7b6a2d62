/*
 * Turns presses, moves and releases on the grip into start, move and end signals. m_dragging is
 * set only by a left-button press, so moves and releases report only for a drag that began on this
 * grip.
 */
#include "ui/main/SplitterGrip.h"

#include <QMouseEvent>

namespace kolvex {

SplitterGrip::SplitterGrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imgSplitter"));
    setCursor(Qt::SizeVerCursor);
}

void SplitterGrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    Q_EMIT dragStarted();
}

void SplitterGrip::mouseMoveEvent(QMouseEvent* event) {
    // The reported height is relative to the grip, rounded to whole pixels; it can be negative or
    // exceed the grip's height once the pointer leaves it.
    if (m_dragging)
        Q_EMIT dragMoved(qRound(event->position().y()));
}

void SplitterGrip::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any other button leaves the drag running.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    Q_EMIT dragEnded();
}

}  // namespace kolvex
