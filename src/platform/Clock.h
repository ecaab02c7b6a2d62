#pragma once

#include <QDateTime>

namespace kolvex {

// The local time as the program sees it; tests hand in a clock they set themselves.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// A moment as rows and log lines show it: "yyyy/mm/dd hh:mm:ss", 24-hour clock.
inline QString stampText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace kolvex
