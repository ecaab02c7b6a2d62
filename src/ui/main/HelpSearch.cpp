#include "ui/main/HelpSearch.h"

#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace kolvex {
namespace {

constexpr qsizetype kExcerptContext = 20;

QString excerptAround(const QString& text, qsizetype at, qsizetype length) {
    const qsizetype from = std::max<qsizetype>(0, at - kExcerptContext);
    const qsizetype to = std::min(text.size(), at + length + kExcerptContext);
    QString excerpt = text.mid(from, to - from).simplified();
    if (from > 0)
        excerpt.prepend(u'…');
    if (to < text.size())
        excerpt.append(u'…');
    return excerpt;
}

}  // namespace

QList<HelpPage> HelpSearch::readPages(QHelpEngineCore& engine, const QString& helpNamespace) {
    QList<HelpPage> pages;
    for (const QUrl& url : engine.files(helpNamespace, QString(), QStringLiteral("html"))) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(engine.fileData(url)));
        pages.append({url, document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText()});
    }
    return pages;
}

QStringList HelpSearch::words(const QString& query) {
    // Unicode blanks: the ideographic space that Japanese input types separates words too.
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    return query.split(blanks, Qt::SkipEmptyParts);
}

QList<HelpHit> HelpSearch::find(const QString& query) const {
    const QStringList wanted = words(query);
    if (wanted.isEmpty())
        return {};
    QList<HelpHit> hits;
    for (const HelpPage& page : m_pages) {
        const auto holds = [&page](const QString& word) { return page.text.contains(word, Qt::CaseInsensitive); };
        if (!std::all_of(wanted.cbegin(), wanted.cend(), holds))
            continue;
        const qsizetype first = page.text.indexOf(wanted.first(), 0, Qt::CaseInsensitive);
        hits.append({page.url, page.title, excerptAround(page.text, first, wanted.first().size())});
    }
    return hits;
}

}  // namespace kolvex
