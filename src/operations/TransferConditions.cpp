/*
 * Turns the comma lists of a transfer into conditions and wildcard patterns.
 * parseTransferConditions splits both lists and gathers their Not entries, and excludes matches a
 * file name against those entries. stagingPatterns builds the file and folder patterns for one
 * keyword and extension pair.
 */
#include "operations/TransferConditions.h"

#include "platform/Wildcard.h"

namespace kolvex {
namespace {

constexpr QChar kNot = u'!';
constexpr QChar kAnd = u'-';

// "!draft" gives "draft"; a lone "!" gives an empty entry, which as a keyword becomes "**" and
// matches every name.
QStringList notEntries(const QStringList& entries) {
    QStringList result;
    for (const QString& entry : entries)
        if (entry.startsWith(kNot))
            result.append(entry.mid(1));
    return result;
}

QString containing(const QString& text) {
    return u'*' + text + u'*';
}

}  // namespace

// "a,,b" gives three entries, the middle one empty; "," gives two empty ones.
QStringList splitListEntries(const QString& list) {
    return list.isEmpty() ? QStringList() : list.split(u',');
}

TransferConditions parseTransferConditions(const QString& keywords, const QString& extensions) {
    TransferConditions conditions;
    conditions.keywords = splitListEntries(keywords);
    conditions.extensions = splitListEntries(extensions);
    conditions.notKeywords = notEntries(conditions.keywords);
    conditions.notExtensions = notEntries(conditions.extensions);
    return conditions;
}

// Not keyword "draft" tests "*draft*", and Not extension "tmp" tests "*.tmp", which matches
// "a.b.tmp" but not "a.tmp.bak".
bool TransferConditions::excludes(const QString& fileName) const {
    for (const QString& word : notKeywords)
        if (wildcardMatches(containing(word), fileName))
            return true;
    for (const QString& extension : notExtensions)
        if (wildcardMatches(QStringLiteral("*.") + extension, fileName))
            return true;
    return false;
}

bool isFolderWord(const QString& extension) {
    return extension == u"フォルダ" || extension == u"ﾌｫﾙﾀﾞ";
}

StagingPatterns stagingPatterns(const QString& keyword, const QString& extension) {
    StagingPatterns patterns;
    const QString dotExtension = u'.' + extension;
    // "cat-dog" with "jpg" gives "*cat*dog*.jpg" and "*dog*cat*.jpg". "cat" alone gives
    // "*cat*.jpg", and extension "*" makes the ending ".*".
    const QStringList words = keyword.split(kAnd);
    if (words.size() == 1) {
        patterns.files.append(containing(keyword) + dotExtension);
    } else {
        // Files need only the first two words, in either order.
        patterns.files.append(containing(words[0] + u'*' + words[1]) + dotExtension);
        patterns.files.append(containing(words[1] + u'*' + words[0]) + dotExtension);
    }
    if (isFolderWord(extension))
        patterns.folders = containing(words.join(u'*'));
    return patterns;
}

}  // namespace kolvex
