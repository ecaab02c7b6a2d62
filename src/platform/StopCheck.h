#pragma once

#include <functional>

namespace kolvex {

// Asked between the blocks or entries of one long step (removing a tree, copying a file to another
// volume): true when the step is to give up at once. An empty check never stops.
using StopCheck = std::function<bool()>;

inline bool stopNow(const StopCheck& stop) {
    return stop && stop();
}

}  // namespace kolvex
