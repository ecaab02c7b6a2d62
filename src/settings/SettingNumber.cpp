/*
 * Accepts plain signed decimals by pattern before converting, and rounds them.
 */
#include "settings/SettingNumber.h"

#include <QRegularExpression>

#include <cmath>

namespace kolvex {

std::optional<double> parseNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok)
        return value;
    return text.trimmed().startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

double roundedWhole(double value) {
    return std::round(value);
}

}  // namespace kolvex
