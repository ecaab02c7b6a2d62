/*
 * Turns left-button press, move and release on the grip into drag signals. Each move reports the
 * pointer's coordinate along the splitter's axis, measured in the grip's own coordinates.
 */
#include "ui/common/SplitterGrip.h"

#include <QMouseEvent>

namespace kolvex {

SplitterGrip::SplitterGrip(Qt::Orientation between, QWidget* parent) : QWidget(parent), m_between(between) {
    setObjectName(QStringLiteral("imgSplitter"));
    setCursor(between == Qt::Vertical ? Qt::SizeVerCursor : Qt::SplitHCursor);
}

void SplitterGrip::mousePressEvent(QMouseEvent* event) {
    // Other buttons start no drag, so moves made without a left press emit nothing.
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    Q_EMIT dragStarted();
}

void SplitterGrip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const QPointF at = event->position();
    // Rounded to whole pixels, and negative or larger than the grip once the pointer leaves it,
    // because the widget keeps receiving moves while the button is held.
    Q_EMIT dragMoved(qRound(m_between == Qt::Vertical ? at.y() : at.x()));
}

void SplitterGrip::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    Q_EMIT dragEnded();
}

}  // namespace kolvex
