#pragma once

#include "operations/OperationContext.h"

#include <QStringList>

namespace kolvex {

// BL and TR first move what they select into a staging folder and then work on its content.

enum class MatchKinds { Files, Folders, FilesAndFolders };

// Moves the entries of `folder` whose names match the wildcard pattern into `target`: files
// first, then folders, each in listing order. Only names of that one folder ever match. An entry
// that cannot move stays where it is and the other matches still move. A folder that is, or
// holds, one of the `guarded` paths (the staging folder, a transfer's destination) never moves.
void moveMatching(const OperationContext& context, const QString& folder, const QString& pattern,
                  const QString& target, MatchKinds kinds, const QStringList& guarded = {});

// A path inside `base` that names nothing yet: base/stem, else base/"stem (2)", "stem (3)", ...
QString unusedPath(const FileSystem& fileSystem, const QString& base, const QString& stem);

}  // namespace kolvex
