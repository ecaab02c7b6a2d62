#include "platform/PathNames.h"

#include "platform/NativeNames.h"

namespace kolvex {

QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString withoutTrailingSlash(const QString& path) {
    QString result = path;
    while (result.size() > 1 && result.endsWith(u'/')) result.chop(1);
    return result;
}

QString withTrailingSlash(const QString& path) {
    return withoutTrailingSlash(path) == QStringLiteral("/") ? QStringLiteral("/") : withoutTrailingSlash(path) + u'/';
}

QString lastPathPart(const QString& path) {
    QString trimmed = path;
    if (trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(u'/');
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

bool isSystemPath(const QString& path) {
    return path.isEmpty() || !toNativeName(path).isEmpty();
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral("..");
}

}  // namespace kolvex
