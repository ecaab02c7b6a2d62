#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class QHelpEngineCore;

namespace kolvex {

// One page of the help, as plain text.
struct HelpPage {
    QUrl url;
    QString title;
    QString text;
};

// One page that holds every word searched for, with a short piece of text around the first, and
// the words as the page writes them (ごみ箱 for a search of ゴミ箱), to be marked on it.
struct HelpHit {
    QUrl url;
    QString title;
    QString excerpt;
    QStringList spellings;
};

// A plain text search over the help's pages. The help's own full-text index splits words at
// blanks, which Japanese sentences do not have; the help is small enough to read every page.
class HelpSearch {
public:
    explicit HelpSearch(QList<HelpPage> pages) : m_pages(std::move(pages)) {}

    // Reads every HTML page of the documentation `helpNamespace` from the engine.
    static QList<HelpPage> readPages(QHelpEngineCore& engine, const QString& helpNamespace);

    // Pages holding every blank-separated word of `query` anywhere in their text, in the order
    // of the pages. Letter case, katakana against hiragana and full- against half-width forms
    // do not matter. Nothing for a query without words.
    QList<HelpHit> find(const QString& query) const;

    // The words of a query, as find() looks for them.
    static QStringList words(const QString& query);

private:
    QList<HelpPage> m_pages;
};

}  // namespace kolvex
