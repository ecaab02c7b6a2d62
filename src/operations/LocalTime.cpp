#include "operations/LocalTime.h"

#include <QDate>

#include <ctime>

namespace kolvex {
namespace {

// Years of up to eight digits: every stamp() then fits 64 bits.
constexpr int kYearLimit = 99'999'999;

}  // namespace

qint64 LocalTime::stamp() const {
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}

qint64 LocalTime::dayNumber() const {
    return QDate(year, month, day).toJulianDay();
}

std::optional<LocalTime> localTime(qint64 secsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secsSinceEpoch);
    std::tm parts{};
#ifdef _WIN32
    if (localtime_s(&parts, &time) != 0)
        return std::nullopt;
#else
    if (!localtime_r(&time, &parts))
        return std::nullopt;
#endif
    // tm_year counts from 1900 and may itself be near the end of int.
    if (parts.tm_year > kYearLimit - 1900 || parts.tm_year < -kYearLimit - 1900)
        return std::nullopt;
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

QString stampText(qint64 secsSinceEpoch) {
    const std::optional<LocalTime> time = localTime(secsSinceEpoch);
    if (!time)
        return {};
    const LocalTime& t = *time;
    const QChar zero(u'0');
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(t.year, 4, 10, zero)
        .arg(t.month, 2, 10, zero)
        .arg(t.day, 2, 10, zero)
        .arg(t.hour, 2, 10, zero)
        .arg(t.minute, 2, 10, zero)
        .arg(t.second, 2, 10, zero);
}

}  // namespace kolvex
