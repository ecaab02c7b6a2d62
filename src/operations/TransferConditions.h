#pragma once

#include <QString>
#include <QStringList>

namespace kolvex {

// The conditions of a transfer, from its keyword and extension lists. Each entry is taken as it
// stands between the commas: no trimming, no case folding.
//
// Keywords: a word (names that contain it), words joined by "-" (names that contain them all),
// "!" + word (Not: staged files whose names contain the word go back to the source).
// Extensions: an extension without its dot ("*" = any), the folder word (folders are staged
// too), "!" + extension (Not: staged files with that extension go back).
struct TransferConditions {
    QStringList keywords;       // every entry in list order; Not entries stage names holding the "!"
    QStringList extensions;     // likewise
    QStringList notKeywords;    // the text after the "!" of each Not keyword
    QStringList notExtensions;  // the text after the "!" of each Not extension

    // Whether a Not entry sends a staged file of this name back to the source.
    bool excludes(const QString& fileName) const;
};

TransferConditions parseTransferConditions(const QString& keywords, const QString& extensions);

// The entries between the commas; an empty text holds no entry at all.
QStringList splitListEntries(const QString& list);

// "フォルダ" or "ﾌｫﾙﾀﾞ": the extension entry that stages folders as well as files. It is a stored
// keyword the user types, the same in every language.
bool isFolderWord(const QString& extension);

// The wildcard patterns that stage the files, and the folders, for one keyword and extension.
// A keyword with "-" asks for its first two words in either order in file names, and for all its
// words in the order given in folder names. `folders` is empty when no folder is staged.
struct StagingPatterns {
    QStringList files;
    QString folders;
};
StagingPatterns stagingPatterns(const QString& keyword, const QString& extension);

}  // namespace kolvex
