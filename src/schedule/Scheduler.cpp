#include "schedule/Scheduler.h"

#include "platform/ErrorLogLabels.h"
#include "schedule/SizeText.h"

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;
constexpr QLatin1StringView kLabel = ErrorLogLabel::Timer1_Timer;
constexpr int kDaySeconds = 86400;

}  // namespace

bool isDue(const Registration& registration, int now) {
    const RunState& run = registration.run;
    if (run.lastRun != 0) {
        // An interval of 0 or less means no repetition. Whole minutes are compared, so that no
        // interval, however large, can overflow, and none repeats within a minute.
        const qint64 interval = registration.interval.value();
        if (interval > 0) {
            qint64 elapsed = now - run.lastRun;
            if (elapsed < 0)
                elapsed += kDaySeconds;  // midnight lies between
            return elapsed / 60 >= interval && run.phase == RunState::Phase::Queued;
        }
    }
    if (run.phase == RunState::Phase::Unknown)
        return true;
    return run.phase == RunState::Phase::Waiting && registration.startMinute.value() == (now / 60) % 60;
}

RunState queuedAt(int now) {
    return {RunState::Phase::Queued, now == 0 ? kDaySeconds : now};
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
        // A registration whose lists are too short for it fails before anything else is read.
        if (registration.startMinute.missing() || registration.interval.missing())
            throw KolvexError(FailureKind::OutOfRange);
        if (!isDue(registration, now))
            continue;
        for (OperationCode part : queuedCodes(code)) m_queuer.queueRegistration(part, registration);
        registration.run = queuedAt(now);
    }
}

}  // namespace kolvex
