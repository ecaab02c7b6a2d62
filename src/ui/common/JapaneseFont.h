#pragma once

#include <QFont>

namespace kolvex {

// The fixed-pitch Japanese face the windows ask for ("ＭＳ ゴシック"), with the Noto CJK faces
// as fallbacks where it is not installed.
QFont gothicFont(int pointSize = 9);
// The proportional face ("ＭＳ Ｐゴシック") with the same fallbacks.
QFont proportionalGothicFont(int pointSize = 9);

}  // namespace kolvex
