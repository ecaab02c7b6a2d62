#pragma once

#include "settings/Settings.h"

namespace kolvex::test {

// Run states written as short texts, one element per registration of a TAB-joined list: the
// phase as "" (unknown), "0" (waiting for the start minute) or "1" (queued before), the last
// queuing as seconds since midnight ("0", or "" when set: none).
inline QString phaseText(RunState::Phase phase) {
    switch (phase) {
        case RunState::Phase::Unknown:
            return QString();
        case RunState::Phase::Waiting:
            return QStringLiteral("0");
        case RunState::Phase::Queued:
            return QStringLiteral("1");
    }
    return QString();
}

inline RunState::Phase phaseOf(const QString& text) {
    if (text == u"0")
        return RunState::Phase::Waiting;
    return text == u"1" ? RunState::Phase::Queued : RunState::Phase::Unknown;
}

inline QString startedList(const OperationSettings& record) {
    QStringList elements;
    for (const Registration& registration : record.registrations) elements.append(phaseText(registration.run.phase));
    return joinList(elements);
}

inline QString lastRunList(const OperationSettings& record) {
    QStringList elements;
    for (const Registration& registration : record.registrations)
        elements.append(QString::number(registration.run.lastRun));
    return joinList(elements);
}

// Parses the record's registrations afresh from its lists and gives them these run states,
// element by element; a registration beyond a list's end gets an unknown one.
inline void setRunStates(OperationCode code, OperationSettings& record, const QString& started,
                         const QString& lastRun) {
    record.registrations = parseRegistrations(code, record);
    const QStringList startedElements = splitList(started);
    const QStringList lastRunElements = splitList(lastRun);
    for (qsizetype i = 0; i < record.registrations.size(); ++i)
        record.registrations[i].run = {phaseOf(startedElements.value(i)), lastRunElements.value(i).toInt()};
}

}  // namespace kolvex::test
