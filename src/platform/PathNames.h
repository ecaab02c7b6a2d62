#pragma once

#include <QString>

namespace kolvex {

// Joins a folder (with or without its trailing "/") and a name.
QString joinPath(const QString& folder, const QString& name);
// The path without trailing "/" (the root "/" stays itself).
QString withoutTrailingSlash(const QString& path);
// The path with exactly one trailing "/".
QString withTrailingSlash(const QString& path);
// The last "/"-separated part, or the part before a trailing "/" ("/data/work/" gives "work").
QString lastPathPart(const QString& path);
// Whether the system can take the path as it stands: a NUL would cut it short and a lone
// surrogate would be replaced by the file-name encoding, and either would name another item.
bool isSystemPath(const QString& path);
// Whether a name given by a user or a list file stays a plain name inside one folder.
bool isPlainName(const QString& name);

}  // namespace kolvex
