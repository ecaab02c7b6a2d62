#pragma once

namespace kolvex {

// Shows the busy mouse pointer for its lifetime, so every way out of a command restores it.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Shows the normal pointer for its lifetime while a busy one is up: a dialog that a command
// opens takes input with the ordinary pointer.
class NormalCursorWhileAsking {
public:
    NormalCursorWhileAsking();
    ~NormalCursorWhileAsking();
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

private:
    bool m_overridden = false;
};

}  // namespace kolvex
