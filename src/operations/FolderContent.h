#pragma once

#include "platform/FileSystem.h"

namespace kolvex {

// The bytes of every file below a folder, at any depth; links count as themselves and are never
// followed. What cannot be read counts nothing.
qint64 folderContentBytes(const FileSystem& fileSystem, const QString& folder);

}  // namespace kolvex
