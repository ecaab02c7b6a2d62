#pragma once

#include <QString>

#include <optional>

namespace kolvex {

// A typed number: optional spaces around an optional sign, digits and at most one decimal
// point ("5", "-5", "+0.5", ".5", "5."). Anything else, exponents included, is not a number.
std::optional<double> parseNumber(const QString& text);
// The number rounded half away from zero, as used for start minutes and depths.
double roundedWhole(double value);
// A start minute as the list shows it: a number rounded and written with at least two digits
// ("5" gives "05"); text that is no number stays as it is.
QString formatMinute(const QString& text);

}  // namespace kolvex
