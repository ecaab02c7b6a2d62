#include "platform/Wildcard.h"

namespace kolvex {
namespace {

bool sameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

bool matchesFrom(QStringView pattern, QStringView name) {
    // Greedy matching with one backtrack point: the last "*" seen.
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

bool wildcardMatches(const QString& pattern, const QString& name) {
    if (pattern.contains(u'/') || name.isEmpty())
        return false;
    if (matchesFrom(pattern, name))
        return true;
    if (pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.'))
        return matchesFrom(QStringView(pattern).chopped(2), name);
    return false;
}

std::optional<WildcardMatches> matchInFolder(const FileSystem& fs, const QString& folder, const QString& pattern) {
    auto files = fs.listFiles(folder);
    auto folders = fs.listFolders(folder);
    if (!files || !folders)
        return std::nullopt;
    WildcardMatches result;
    for (const DirEntry& entry : std::as_const(*files))
        if (wildcardMatches(pattern, entry.name))
            result.files.append(entry);
    for (const DirEntry& entry : std::as_const(*folders))
        if (wildcardMatches(pattern, entry.name))
            result.folders.append(entry);
    return result;
}

}  // namespace kolvex
