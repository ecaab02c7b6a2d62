#pragma once

#include "platform/ItemState.h"

#include <QByteArray>

namespace kolvex {

// Moves the entry `name` of the folder open as folderFd (a file, link or folder) into the user's
// trash by the freedesktop.org rules: on the home volume into $XDG_DATA_HOME/Trash (made, with any
// missing folder above it, when absent), on another volume into that volume's own trash folder.
// The item is moved by a rename relative to folderFd, never by its path, and only while it is
// still the item judged; its info entry names `shownPath` (percent-encoded) as where it was, so
// that restoring it puts it back there. On success `placedAt`, when given, receives the absolute
// path of the item in the trash's files/ folder (its info entry is ../info/<name>.trashinfo).
Acted moveToUserTrash(int folderFd, const QByteArray& name, const ItemState& judged, const QByteArray& shownPath,
                      QByteArray* placedAt = nullptr);

}  // namespace kolvex
