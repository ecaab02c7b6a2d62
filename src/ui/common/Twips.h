#pragma once

#include <cmath>

class QWidget;

namespace kolvex {

// The windows' sizes are kept in twips (1/1440 inch) and shown at the screen's logical DPI:
// 15 twips make one pixel at 96 DPI.
inline int twipsToPixels(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
inline int pixelsToTwips(double pixels, double dpi) { return static_cast<int>(std::lround(pixels * 1440.0 / dpi)); }

// The logical DPI the widget is shown at.
double logicalDpiOf(const QWidget* widget);

}  // namespace kolvex
