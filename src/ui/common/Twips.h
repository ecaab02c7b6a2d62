#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace kolvex {

// Converts lengths in 1/1440 inch to pixels at the widget's logical DPI (15 per pixel at 96).
class Twips {
public:
    explicit Twips(const QWidget& widget) : m_perPixel(1440.0 / std::max(1, widget.logicalDpiX())) {}

    int toPixels(int twips) const { return static_cast<int>(std::lround(twips / m_perPixel)); }
    int toTwips(int pixels) const { return static_cast<int>(std::lround(pixels * m_perPixel)); }
    QSize toTwips(QSize pixels) const { return {toTwips(pixels.width()), toTwips(pixels.height())}; }
    QRect toPixels(const QRect& twips) const {
        return {toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()), toPixels(twips.height())};
    }

private:
    double m_perPixel;
};

}  // namespace kolvex
