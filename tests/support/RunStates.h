#pragma once

#include "settings/Settings.h"

namespace kolvex::test {

// The run states of a record's registrations, written and compared as TAB-joined texts with one
// element per registration.
inline QString startedList(const OperationSettings& record) {
    QStringList elements;
    for (const Registration& registration : record.registrations) elements.append(registration.run.started);
    return joinList(elements);
}

inline QString lastRunList(const OperationSettings& record) {
    QStringList elements;
    for (const Registration& registration : record.registrations) elements.append(registration.run.lastRun);
    return joinList(elements);
}

// Parses the record's registrations afresh from its lists and gives them these run states,
// element by element; a registration beyond a list's end gets an empty one.
inline void setRunStates(OperationCode code, OperationSettings& record, const QString& started,
                         const QString& lastRun) {
    record.registrations = parseRegistrations(code, record);
    const QStringList startedElements = splitList(started);
    const QStringList lastRunElements = splitList(lastRun);
    for (qsizetype i = 0; i < record.registrations.size(); ++i)
        record.registrations[i].run = {startedElements.value(i), lastRunElements.value(i)};
}

}  // namespace kolvex::test
