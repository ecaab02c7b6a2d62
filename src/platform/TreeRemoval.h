#pragma once

#include "platform/StopCheck.h"

namespace kolvex {

// Removes the folder `name` of the folder open as parentFd, with everything in it. Links are
// removed as links, never followed; a folder or file that cannot be removed for want of
// permission gets its folder made writable (once, adding the owner's bits to the ones it has) and
// is tried again, as a forced deletion does. A folder on another mounted file system stays.
// Each entry is tried once, however deep the tree, and a few descriptors stay open at any time.
// True when the folder went; false when something stayed or the stop check said stop.
bool removeTree(int parentFd, const char* name, const StopCheck& stop = {});

}  // namespace kolvex
