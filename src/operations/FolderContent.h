#pragma once

#include "operations/ActedItem.h"
#include "platform/FileSystem.h"

namespace kolvex {

// The bytes of every file below a folder, at any depth; links count as themselves and are never
// followed. What cannot be read counts nothing.
qint64 folderContentBytes(const FileSystem& fileSystem, const QString& folder);

// The item as a list shows it: a folder with the bytes of all it holds.
ActedItem measured(const ActedItem& item, const FileSystem& fileSystem);

}  // namespace kolvex
