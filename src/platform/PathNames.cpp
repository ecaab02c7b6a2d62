#include "platform/PathNames.h"

#include "platform/NativeNames.h"

#include <algorithm>

namespace kolvex {

// Written straight into one allocation: paths are joined for every item an operation acts on.
QString joinPath(const QString& folder, QStringView name) {
    const qsizetype slash = folder.endsWith(u'/') ? 0 : 1;
    QString path(folder.size() + slash + name.size(), Qt::Uninitialized);
    QChar* out = std::copy_n(folder.constData(), folder.size(), path.data());
    if (slash)
        *out++ = u'/';
    std::copy_n(name.constData(), name.size(), out);
    return path;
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

bool isPlainName(QStringView name) {
    // A plain loop: Qt's search costs more than the rest for the short names it is asked about.
    if (name.isEmpty() || std::find(name.begin(), name.end(), u'/') != name.end())
        return false;
    const bool dots = name.size() <= 2 && name.front() == u'.' && name.back() == u'.';  // "." or ".."
    return !dots;
}

}  // namespace kolvex
