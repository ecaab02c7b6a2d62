#pragma once

#include <QFont>

class QLabel;

namespace kolvex {

// "ＭＳ ゴシック" 9 point, for the edit pane and the four buttons, with a Japanese fallback.
QFont editFont();
// A title bar: white bold text centred on blue, with a border.
void styleTitleBar(QLabel* label);
// The light cyan of a field that has the focus, and the white it returns to.
QColor focusedFieldColor();
QColor fieldColor();

}  // namespace kolvex
