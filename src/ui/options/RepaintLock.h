#pragma once

#include <QApplication>
#include <QWidget>

namespace kolvex {

// Holds back repainting of a window, and optionally shows the busy pointer, for as long as it
// lives, so that a rebuilt list or page is never seen half done.
class RepaintLock {
public:
    enum Pointer { KeepPointer, BusyPointer };

    explicit RepaintLock(QWidget* window, Pointer pointer = KeepPointer)
        : m_window(window), m_busy(pointer == BusyPointer) {
        if (m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_window->setUpdatesEnabled(false);
    }
    ~RepaintLock() {
        m_window->setUpdatesEnabled(true);
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    RepaintLock(const RepaintLock&) = delete;
    RepaintLock& operator=(const RepaintLock&) = delete;

private:
    QWidget* m_window;
    bool m_busy;
};

}  // namespace kolvex
