#pragma once

#include "platform/Clock.h"

#include <QStringList>

#include <optional>

namespace kolvex {

// The tray icon's notices of what runs deleted or moved while the window was away. Runs that
// finish together make one message, and messages come at most one a minute.
class RunNotices {
public:
    explicit RunNotices(const Clock& clock) : m_clock(clock) {}

    // A run that deleted or moved something ended: its summary row's 処理名 and 結果.
    void add(const QString& processName, const QString& result);
    // The message due now, if any. While further runs follow (`busy`) it waits for them, but no
    // longer than a minute; and it never comes sooner than a minute after the last one.
    std::optional<QString> take(bool busy);
    // The window is back: its result log tells the rest.
    void clear() { m_lines.clear(); }

private:
    const Clock& m_clock;
    QStringList m_lines;
    QDateTime m_firstWaiting;
    QDateTime m_lastShown;
};

}  // namespace kolvex
