#include "ui/options/NumericText.h"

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
    // Digits beyond a double's range still make a number, just an out-of-range one.
    return text.trimmed().startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

double roundedWhole(double value) {
    return std::round(value);
}

QString formatMinute(const QString& text) {
    const std::optional<double> value = parseNumber(text);
    // Numbers too long for a whole-number type are shown as typed rather than overflowed.
    if (!value || std::fabs(*value) >= 1e15)
        return text;
    const qlonglong whole = static_cast<qlonglong>(roundedWhole(*value));
    return QStringLiteral("%1").arg(whole, 2, 10, QLatin1Char('0'));
}

}  // namespace kolvex
