#pragma once

#include <QString>

#include <optional>

namespace kolvex {

// The folder for this user's sockets and locks, which no other user can write: $XDG_RUNTIME_DIR
// when it names a folder, else a folder of the user's own in the temporary folder
// (<temp>/kolvex-<uid>, made with mode 0700). std::nullopt when that folder is not a folder
// (a link, say), is not the user's or is open to others: another user could then plant names in it.
std::optional<QString> userRuntimeFolder();

}  // namespace kolvex
