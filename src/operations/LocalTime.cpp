#include "operations/LocalTime.h"

#include <QDate>

#include <ctime>

namespace kolvex {
namespace {

// Years of up to eight digits: every stamp() then fits 64 bits.
constexpr int kYearLimit = 99'999'999;

constexpr qint64 kSecsPerHour = 3600;
constexpr qint64 kSecsPerDay = 86400;

qint64 floorDivide(qint64 a, qint64 b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// The date of a day counted from 1970-01-01 (the proleptic Gregorian calendar, as the C library
// uses), at midnight.
LocalTime calendarDay(qint64 days) {
    const qint64 z = days + 719468;  // days since 0000-03-01
    const qint64 era = floorDivide(z, 146097);
    const qint64 dayOfEra = z - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, 0, 0, 0};
}

LocalTime atSecondOfDay(LocalTime date, qint64 secsOfDay) {
    date.hour = int(secsOfDay / 3600);
    date.minute = int(secsOfDay / 60 % 60);
    date.second = int(secsOfDay % 60);
    return date;
}

// A moment already shifted into the zone, broken down.
LocalTime shiftedTime(qint64 shifted) {
    const qint64 day = floorDivide(shifted, kSecsPerDay);
    return atSecondOfDay(calendarDay(day), shifted - day * kSecsPerDay);
}

// The broken-down time as a LocalTime; none for a year beyond eight digits.
std::optional<LocalTime> fromParts(const std::tm& parts) {
    // tm_year counts from 1900 and may itself be near the end of int.
    if (parts.tm_year > kYearLimit - 1900 || parts.tm_year < -kYearLimit - 1900)
        return std::nullopt;
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// The zone's offset at a moment, when the moment breaks down to just what that offset gives.
std::optional<long> plainOffset(qint64 secsSinceEpoch) {
#ifdef _WIN32
    return std::nullopt;  // no offset in the broken-down time: every moment is asked for
#else
    const std::time_t time = static_cast<std::time_t>(secsSinceEpoch);
    std::tm parts{};
    if (!localtime_r(&time, &parts))
        return std::nullopt;
    const std::optional<LocalTime> local = fromParts(parts);
    if (!local || shiftedTime(secsSinceEpoch + parts.tm_gmtoff).stamp() != local->stamp())
        return std::nullopt;
    return parts.tm_gmtoff;
#endif
}

}  // namespace

std::optional<LocalTime> LocalTimes::at(qint64 secsSinceEpoch) {
    constexpr qint64 kFarBeyond = qint64(1) << 50;  // far from the ends of the arithmetic above
    if (secsSinceEpoch > kFarBeyond || secsSinceEpoch < -kFarBeyond)
        return localTime(secsSinceEpoch);
    const Hour& hour = hourOf(floorDivide(secsSinceEpoch, kSecsPerHour));
    if (!hour.offset)
        return localTime(secsSinceEpoch);
    return shifted(secsSinceEpoch + *hour.offset);
}

LocalTime LocalTimes::shifted(qint64 shiftedSecs) {
    const qint64 day = floorDivide(shiftedSecs, kSecsPerDay);
    if (day != m_day) {
        m_day = day;
        m_date = calendarDay(day);
    }
    return atSecondOfDay(m_date, shiftedSecs - day * kSecsPerDay);
}

const LocalTimes::Hour& LocalTimes::hourOf(qint64 hour) {
    Hour& slot = m_hours[size_t(hour) % m_hours.size()];
    if (slot.hour != hour) {
        const std::optional<long> first = plainOffset(hour * kSecsPerHour);
        const std::optional<long> last = plainOffset(hour * kSecsPerHour + kSecsPerHour - 1);
        slot = {hour, first && first == last ? first : std::nullopt};
    }
    return slot;
}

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
    return fromParts(parts);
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
