#include "ui/options/NumericText.h"

#include <cmath>

namespace kolvex {

QString formatMinute(const QString& text) {
    const std::optional<double> value = parseNumber(text);
    // Numbers too long for a whole-number type are shown as typed rather than overflowed.
    if (!value || std::fabs(*value) >= 1e15)
        return text;
    const qlonglong whole = static_cast<qlonglong>(roundedWhole(*value));
    return QStringLiteral("%1").arg(whole, 2, 10, QLatin1Char('0'));
}

}  // namespace kolvex
