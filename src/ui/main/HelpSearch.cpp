#include "ui/main/HelpSearch.h"

#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace kolvex {
namespace {

constexpr qsizetype kExcerptContext = 20;

// A text as the search compares it: full- and half-width forms as their ordinary letters,
// katakana as hiragana and letter case folded, so ゴミ箱, ごみ箱 and ｺﾞﾐ箱 are one word. `origin`
// holds, for every folded character, where it came from in the original text.
struct FoldedText {
    QString text;
    QList<qsizetype> origin;
};

constexpr char16_t kFirstKatakana = u'ァ';
constexpr char16_t kLastFoldedKatakana = u'ヶ';
constexpr char16_t kKatakanaToHiragana = u'ァ' - u'ぁ';

bool isSoundMark(QChar c) {
    return c == QChar(0x3099) || c == QChar(0x309A);
}

FoldedText fold(const QString& text) {
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.origin.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        QString piece(text.at(at));
        const QChar::Decomposition width = text.at(at).decompositionTag();
        if (width == QChar::Wide || width == QChar::Narrow)
            piece = piece.normalized(QString::NormalizationForm_KC);
        for (QChar c : std::as_const(piece)) {
            // A half-width sound mark joins the kana before it, as ﾞ does in ｺﾞ.
            if (isSoundMark(c) && !folded.text.isEmpty()) {
                const QString joined = (QString(folded.text.back()) + c).normalized(QString::NormalizationForm_C);
                if (joined.size() == 1) {
                    folded.text.back() = joined.front();
                    continue;
                }
            }
            if (c.unicode() >= kFirstKatakana && c.unicode() <= kLastFoldedKatakana)
                c = QChar(char16_t(c.unicode() - kKatakanaToHiragana));
            folded.text.append(c.toCaseFolded());
            folded.origin.append(at);
        }
    }
    return folded;
}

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
    QStringList wanted;
    for (const QString& word : words(query)) wanted.append(fold(word).text);
    if (wanted.isEmpty())
        return {};
    QList<HelpHit> hits;
    for (const HelpPage& page : m_pages) {
        const FoldedText folded = fold(page.text);
        const auto holds = [&folded](const QString& word) { return folded.text.contains(word); };
        if (!std::all_of(wanted.cbegin(), wanted.cend(), holds))
            continue;
        // Where a folded word stands in the page as written.
        const auto written = [&](qsizetype at, const QString& word) {
            const qsizetype from = folded.origin.at(at);
            return std::pair{from, folded.origin.at(at + word.size() - 1) + 1 - from};
        };
        HelpHit hit{page.url, page.title, {}, {}};
        for (const QString& word : std::as_const(wanted)) {
            for (qsizetype at = folded.text.indexOf(word); at >= 0; at = folded.text.indexOf(word, at + 1)) {
                const auto [from, length] = written(at, word);
                const QString spelling = page.text.mid(from, length);
                if (!hit.spellings.contains(spelling))
                    hit.spellings.append(spelling);
            }
        }
        const auto [from, length] = written(folded.text.indexOf(wanted.first()), wanted.first());
        hit.excerpt = excerptAround(page.text, from, length);
        hits.append(hit);
    }
    return hits;
}

}  // namespace kolvex
