#pragma once

#include "platform/ItemState.h"

#include <QByteArray>

#include <sys/stat.h>

#include <optional>

namespace kolvex {

// An item's state from what the system tells of it.
ItemState stateFrom(const struct stat& st);
// The state of the entry `name` of the folder open as folderFd, never following a link.
std::optional<ItemState> entryState(int folderFd, const char* name);
// The check right before acting on the entry `name`: Done while it is still the item judged,
// unchanged; Changed when it is another item or changed; Failed when nothing has the name any more.
Acted checkEntry(int folderFd, const char* name, const ItemState& judged);

}  // namespace kolvex
