#include "schedule/SizeText.h"

#include "platform/Translation.h"

#include <cmath>

namespace kolvex {
namespace {

// Rounds to the given number of decimals, halves to even (the default rounding mode).
double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

QString shortest(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text;
}

}  // namespace

QString amountText(qint64 bytes) {
    if (bytes < 1024)
        return QCoreApplication::translate("StatusBar", "%n バイト", nullptr, translationCount(bytes));
    const double kib = double(bytes) / 1024;
    // A number that one decimal would round up to 1024.0 KB is written in MB.
    if (std::nearbyint(kib * 10) < 1024 * 10)
        return QStringLiteral("%1 KB").arg(kib, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(kib / 1024, 0, 'f', 1);
}

QString formatFreeSpace(qint64 bytes) {
    const auto shown = [](const QString& amount) {
        return QCoreApplication::translate("StatusBar", "空き容量：%1").arg(amount);
    };
    const double kib = double(bytes) / 1024;
    const double mib = kib / 1024;
    if (shortest(roundHalfEven(mib, 1)).startsWith(u'0'))
        return shown(shortest(roundHalfEven(kib, 0)) + QStringLiteral("KB"));
    const double gib = mib / 1024;
    if (shortest(roundHalfEven(gib, 1)).startsWith(u'0'))
        return shown(shortest(roundHalfEven(mib, 0)) + QStringLiteral("MB"));
    return shown(shortest(roundHalfEven(gib, 1)) + QStringLiteral("GB"));
}

}  // namespace kolvex
