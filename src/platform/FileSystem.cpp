#include "platform/FileSystem.h"

#include "platform/PathNames.h"

namespace kolvex {

bool FileSystem::deleteFileIn(const OpenFolder& folder, const QString& name) {
    return isPlainName(name) && deleteFile(joinPath(folder.path(), name));
}

}  // namespace kolvex
