#include "ui/options/OptionsStyle.h"

#include <QLabel>
#include <QPalette>

namespace kolvex {

QFont editFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")});
    font.setPointSize(9);
    return font;
}

void styleTitleBar(QLabel* label) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

QColor focusedFieldColor() { return QColor(192, 255, 255); }
QColor fieldColor() { return Qt::white; }

}  // namespace kolvex
