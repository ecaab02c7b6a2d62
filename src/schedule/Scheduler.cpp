#include "schedule/Scheduler.h"

#include "platform/ErrorLogLabels.h"
#include "schedule/SizeText.h"

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;
constexpr QLatin1StringView kLabel = ErrorLogLabel::Timer1_Timer;
constexpr int kDaySeconds = 86400;

qint64 number(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw KolvexError(FailureKind::TypeMismatch);
    return value;
}

}  // namespace

bool isDue(const DueCheck& check, int now) {
    const bool recorded = !check.lastRun.isEmpty() && check.lastRun != QStringLiteral("0");
    if (recorded) {
        // An interval of 0 or less means no repetition. Whole minutes are compared, so that no
        // interval, however large, can overflow, and none repeats within a minute.
        const qint64 interval = number(check.interval);
        if (interval > 0) {
            qint64 elapsed = now - number(check.lastRun);
            if (elapsed < 0)
                elapsed += kDaySeconds;  // midnight lies between
            return elapsed / 60 >= interval && check.started == QStringLiteral("1");
        }
    }
    if (check.started.isEmpty())
        return true;
    return check.started == QStringLiteral("0") && number(check.time) == (now / 60) % 60;
}

QString lastRunText(int now) {
    return QString::number(now == 0 ? kDaySeconds : now);
}

void Scheduler::tick() {
    refreshFreeSpace();
    const QTime time = m_context.clock.now().time();
    const int now = time.hour() * 3600 + time.minute() * 60;
    m_context.errorLog.guard(kModule, kLabel, [&] {
        for (OperationCode code : kScheduleOrder) scheduleCode(code, now);
    });
}

// A failed reading does not hold up the scheduling; it is logged once until it succeeds again.
void Scheduler::refreshFreeSpace() {
    const std::optional<qint64> bytes = m_context.fileSystem.freeSpace(QStringLiteral("/"));
    const QString text = bytes ? formatFreeSpace(*bytes) : QString();
    if (!bytes && !m_freeSpaceFailing)
        m_context.errorLog.write(kModule, kLabel, failureOf(FailureKind::DeviceIo));
    m_freeSpaceFailing = !bytes;
    if (text != m_freeSpaceText) {
        m_freeSpaceText = text;
        Q_EMIT freeSpaceTextChanged(text);
    }
}

// The registrations were parsed when the settings were loaded or last applied; a list too short
// for one of them fails here, when the tick reaches it.
void Scheduler::scheduleCode(OperationCode code, int now) {
    for (Registration& registration : m_context.settings()[code].registrations) {
        RunState& run = registration.run;
        if (!isDue({run.started, run.lastRun, textOf(registration.time), textOf(registration.interval)}, now))
            continue;
        for (OperationCode part : queuedCodes(code)) m_queuer.queueRegistration(part, registration);
        run = {QStringLiteral("1"), lastRunText(now)};
    }
}

}  // namespace kolvex
