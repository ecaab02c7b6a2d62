/*
 * Gives the options dialog its shared look: the edit font, the title-bar styling, and the two
 * colours a field switches between as it gains and loses focus.
 */
#include "ui/options/OptionsStyle.h"

#include "ui/common/JapaneseFont.h"

#include <QLabel>
#include <QPalette>

namespace kolvex {

QFont editFont() {
    return gothicFont(9);
}

void styleTitleBar(QLabel* label) {
    QFont font = proportionalGothicFont(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    // Without auto-fill the palette's Window colour would not be painted behind the text.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

QColor focusedFieldColor() {
    return QColor(192, 255, 255);
}
QColor fieldColor() {
    return Qt::white;
}

}  // namespace kolvex
