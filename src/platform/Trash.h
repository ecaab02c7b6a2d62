#pragma once

#include <QByteArray>

namespace kolvex {

// Moves a file, link or folder (given as the bytes of its path) into the user's trash by the
// freedesktop.org rules: on the home volume into $XDG_DATA_HOME/Trash (made, with any missing
// folder above it, when absent), on another volume into that volume's own trash folder, with an
// info entry whose Path is percent-encoded. True when the item was taken.
bool moveToUserTrash(const QByteArray& path);

}  // namespace kolvex
