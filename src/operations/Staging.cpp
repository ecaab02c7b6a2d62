#include "operations/Staging.h"

#include "platform/PathNames.h"
#include "platform/Wildcard.h"

namespace kolvex {
namespace {

bool holdsAny(const QString& folder, const QStringList& paths) {
    const QString clean = withoutTrailingSlash(folder);
    for (const QString& path : paths) {
        const QString other = withoutTrailingSlash(path);
        if (other == clean || other.startsWith(clean + u'/'))
            return true;
    }
    return false;
}

}  // namespace

void moveMatching(const OperationContext& context, const QString& folder, const QString& pattern,
                  const QString& target, MatchKinds kinds, const QStringList& guarded) {
    FileSystem& fs = context.fileSystem;
    const auto matches = matchInFolder(fs, folder, pattern);
    if (!matches)
        return;
    if (kinds != MatchKinds::Folders)
        for (const DirEntry& file : matches->files)
            fs.moveFile(file.path, joinPath(target, file.name));
    if (kinds != MatchKinds::Files)
        for (const DirEntry& subfolder : matches->folders)
            if (!holdsAny(subfolder.path, guarded))
                fs.moveFolder(subfolder.path, joinPath(target, subfolder.name));
}

QString unusedPath(const FileSystem& fileSystem, const QString& base, const QString& stem) {
    QString path = joinPath(base, stem);
    for (int n = 2; fileSystem.exists(path); ++n)
        path = joinPath(base, QStringLiteral("%1 (%2)").arg(stem).arg(n));
    return path;
}

}  // namespace kolvex
