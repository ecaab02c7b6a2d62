#pragma once

#include <QString>

#include <optional>

namespace kolvex {

// A number of the settings (a start minute, an interval, a depth, a size, a day count) as typed or
// stored: optional spaces around an optional sign, digits and at most one decimal point ("5",
// "-5", "+0.5", ".5", "5."). Anything else, exponents included, is not a number. Digits beyond a
// double's range give an infinite value.
std::optional<double> parseNumber(const QString& text);
// The number rounded half away from zero, as start minutes, intervals and depths are.
double roundedWhole(double value);

}  // namespace kolvex
