#pragma once

#include <QString>

namespace kolvex {

// Joins a folder (with or without its trailing "/") and a name.
QString joinPath(const QString& folder, QStringView name);
// The path without trailing "/" (the root "/" stays itself).
QString withoutTrailingSlash(const QString& path);
// The path with exactly one trailing "/".
QString withTrailingSlash(const QString& path);
// The last "/"-separated part, or the part before a trailing "/" ("/data/work/" gives "work").
QString lastPathPart(const QString& path);
// Whether the path names a file as it stands: one holding a NUL, which would cut it short, or a
// surrogate that stands for no byte of a name, reaches no file at all (see toNativeName).
bool isSystemPath(const QString& path);
// Whether a name given by a user or a list file stays a plain name inside one folder.
bool isPlainName(QStringView name);

}  // namespace kolvex
