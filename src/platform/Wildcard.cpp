/*
 * Matches names against wildcard patterns, where "*" is any run and "?" is one character,
 * comparing letters by case folding. It also collects a folder's matching files and subfolders in
 * one walk. A pattern ending in ".*" also matches names without any dot.
 */
#include "platform/Wildcard.h"

#include "platform/PathNames.h"

namespace kolvex {
namespace {

bool sameLetter(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Greedy matching with backtracking. For pattern "a*c" and name "abcc", the first "c" fails
// against "b", so the star takes "b". Then "c" matches, but a name character is left over, so the
// star takes "bc" as well and the last "c" matches.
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
    // Stars left at the pattern's end match the empty rest.
    return p == pattern.size();
}

}  // namespace

bool wildcardMatches(const QString& pattern, const QString& name) {
    if (pattern.contains(u'/') || name.isEmpty())
        return false;
    if (matchesFrom(pattern, name))
        return true;
    // For example, "*.*" retried as "*" matches "README".
    if (pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.'))
        return matchesFrom(QStringView(pattern).chopped(2), name);
    return false;
}

// One read of the folder gives both lists, each in listing order, with the state each entry was
// judged in.
std::optional<WildcardMatches> matchInFolder(const FileSystem& fs, const OpenFolder& folder, const QString& pattern) {
    WildcardMatches result;
    const bool readable =
        fs.walk(folder, {.files = true, .folders = true, .sizeAndTime = true}, [&](const WalkEntry& entry) {
            if (wildcardMatches(pattern, entry.name))
                (entry.isFolder ? result.folders : result.files)
                    .append(
                        {joinPath(folder.path(), entry.name), entry.name, entry.size, entry.modifiedSecs, entry.state});
            return true;
        });
    // No lists at all when the walk fails, rather than empty ones.
    if (!readable)
        return std::nullopt;
    return result;
}

}  // namespace kolvex
