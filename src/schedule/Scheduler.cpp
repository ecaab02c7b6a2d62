#include "schedule/Scheduler.h"

#include "platform/ErrorLogLabels.h"
#include "schedule/FreeSpace.h"

namespace kolvex {
namespace {

constexpr QLatin1StringView kModule = ErrorLogLabel::frmMain;
constexpr QLatin1StringView kLabel = ErrorLogLabel::Timer1_Timer;
constexpr int kDaySeconds = 86400;

int number(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw KolvexError(FailureKind::TypeMismatch);
    return value;
}

const OperationCode kTickOrder[] = {OperationCode::TR, OperationCode::WF, OperationCode::FF,
                                    OperationCode::EM, OperationCode::EX, OperationCode::BL,
                                    OperationCode::SZ, OperationCode::CM, OperationCode::PK};
const OperationCode kCommonFolderCodes[] = {OperationCode::WF, OperationCode::FF, OperationCode::EM,
                                            OperationCode::EX, OperationCode::BL};

}  // namespace

bool isDue(const DueCheck& check, int now) {
    const bool recorded = !check.lastRun.isEmpty() && check.lastRun != QStringLiteral("0");
    if (recorded) {
        const int interval = number(check.interval);
        if (interval != 0) {
            int elapsed = now - number(check.lastRun);
            if (elapsed < 0)
                elapsed += kDaySeconds;  // midnight lies between
            return elapsed >= interval * 60 && check.started == QStringLiteral("1");
        }
    }
    if (check.started.isEmpty())
        return true;
    return check.started == QStringLiteral("0") && number(check.time) == (now / 60) % 60;
}

QString lastRunText(int now) { return QString::number(now == 0 ? kDaySeconds : now); }

void Scheduler::Timer1_Timer() {
    refreshFreeSpace();
    const QTime time = m_context.clock.now().time();
    const int now = time.hour() * 3600 + time.minute() * 60;
    m_context.errorLog.guard(kModule, kLabel, [&] {
        for (OperationCode code : kTickOrder)
            scheduleCode(code, now);
    });
}

// A failed reading does not hold up the scheduling; it is logged once until it succeeds again.
void Scheduler::refreshFreeSpace() {
    const std::optional<qint64> bytes = m_context.fileSystem.freeSpace(QStringLiteral("/"));
    const QString text = bytes ? FormatFreeSpace(*bytes) : QString();
    if (!bytes && !m_freeSpaceFailing)
        m_context.errorLog.write(kModule, kLabel, failureOf(FailureKind::DeviceIo));
    m_freeSpaceFailing = !bytes;
    if (text != m_freeSpaceText) {
        m_freeSpaceText = text;
        Q_EMIT freeSpaceTextChanged(text);
    }
}

void Scheduler::scheduleCode(OperationCode code, int now) {
    OperationSettings& record = m_context.settings()[code];
    if ((code == OperationCode::TR ? record.MTPATH : record.PATH).isEmpty())
        return;
    const RegistrationLists lists = registrationLists(record, code);
    const qsizetype count = lists.count();
    QStringList started = perRegistration(record.Started, count);
    QStringList lastRun = perRegistration(record.LastRun, count);
    const QStringList times = splitList(record.TIME);
    const QStringList intervals = splitList(record.INT);
    for (qsizetype j = 0; j < count; ++j) {
        const DueCheck check{elementAt(started, j), elementAt(lastRun, j), elementAt(times, j),
                             elementAt(intervals, j)};
        if (!isDue(check, now))
            continue;
        if (code == OperationCode::CM) {
            for (OperationCode part : kCommonFolderCodes)
                m_queuer.S_SetSyoriList(operationName(part), lists, j);
        } else {
            m_queuer.S_SetSyoriList(operationName(code), lists, j);
        }
        started[j] = QStringLiteral("1");
        lastRun[j] = lastRunText(now);
    }
    record.Started = joinList(started);
    record.LastRun = joinList(lastRun);
}

}  // namespace kolvex
