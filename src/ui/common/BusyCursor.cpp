/*
 * Pushes override pointers onto Qt's override-cursor stack and pops them again, so nested objects
 * must end in the reverse order of their start.
 */
#include "ui/common/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace kolvex {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

// Pushes the arrow only when some override is already up, and remembers this so the destructor
// pops only its own entry.
NormalCursorWhileAsking::NormalCursorWhileAsking() : m_overridden(QApplication::overrideCursor() != nullptr) {
    if (m_overridden)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

NormalCursorWhileAsking::~NormalCursorWhileAsking() {
    if (m_overridden)
        QApplication::restoreOverrideCursor();
}

}  // namespace kolvex
