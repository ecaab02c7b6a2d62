/*
 * Builds fonts from a list of families that are tried in order, so a face that is not installed
 * falls back to the next one.
 */
#include "ui/common/JapaneseFont.h"

#include <QStringList>

namespace kolvex {

namespace {

// The font starts from the application default, so every attribute other than the families and
// size comes from that default.
QFont fontOf(const QStringList& families, int pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

QFont gothicFont(int pointSize) {
    return fontOf(QStringList{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP"),
                              QStringLiteral("Noto Sans CJK JP")},
                  pointSize);
}

QFont proportionalGothicFont(int pointSize) {
    return fontOf(QStringList{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")}, pointSize);
}

}  // namespace kolvex
