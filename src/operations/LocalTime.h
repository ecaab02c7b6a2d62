#pragma once

#include <QString>

#include <array>
#include <limits>
#include <optional>

namespace kolvex {

// A moment broken down in the local time zone.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // yyyyMMddhhmmss as one number: ordered like the "yyyy/MM/dd hh:mm:ss" text of the moment.
    qint64 stamp() const;
    // Days since a fixed origin, so that two dates differ by their calendar-day distance.
    qint64 dayNumber() const;
};

// Cheap enough for every entry of a large folder (no QDateTime per entry). std::nullopt when the
// local calendar cannot date the moment (a file time far beyond any real one, such as 2^62
// seconds): such a time cannot be read.
std::optional<LocalTime> localTime(qint64 secsSinceEpoch);
// localTime() for many moments, most of them within a few hours of each other (the files of one
// folder): the zone's offset from UTC is asked for once per hour of UTC, and only used for an
// hour whose first and last second both have it and break down to what the offset gives. An hour
// with a change of offset in it, or a zone that counts leap seconds, is asked moment by moment.
class LocalTimes {
public:
    std::optional<LocalTime> at(qint64 secsSinceEpoch);

private:
    struct Hour {
        qint64 hour = std::numeric_limits<qint64>::min();  // since the epoch; none yet
        std::optional<long> offset;                        // seconds east of UTC; none: ask each moment
    };
    const Hour& hourOf(qint64 hour);
    // The moment shifted into the zone, broken down; the date of the last day asked for is kept.
    LocalTime shifted(qint64 shiftedSecs);

    std::array<Hour, 64> m_hours;                       // by the hour's number modulo their count
    qint64 m_day = std::numeric_limits<qint64>::min();  // days since 1970-01-01 of m_date
    LocalTime m_date;
};

// The local time as rows show it: "yyyy/MM/dd hh:mm:ss"; empty for a time that cannot be read.
QString stampText(qint64 secsSinceEpoch);

}  // namespace kolvex
