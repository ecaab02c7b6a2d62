#pragma once

#include "platform/FileSystem.h"

namespace kolvex::test {

// The file-system service's changes, called by path as a test names its items: the parent folder
// is opened by its path, and the item is taken as it stands now.
Acted deletePath(FileSystem& fs, const QString& path);       // a file or link
Acted removeTreePath(FileSystem& fs, const QString& path);   // a folder with all it holds
Acted removeEmptyPath(FileSystem& fs, const QString& path);  // an empty folder
Acted trashPath(FileSystem& fs, const QString& path);
Acted movePath(FileSystem& fs, const QString& from, const QString& to);
bool createFolderPath(FileSystem& fs, const QString& path);
bool createFilePath(FileSystem& fs, const QString& path, const QByteArray& content);

}  // namespace kolvex::test
