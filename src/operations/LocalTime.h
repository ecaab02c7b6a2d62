#pragma once

#include <QString>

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
// The local time as rows show it: "yyyy/MM/dd hh:mm:ss"; empty for a time that cannot be read.
QString stampText(qint64 secsSinceEpoch);

}  // namespace kolvex
