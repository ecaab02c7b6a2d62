#pragma once

#include "platform/Failure.h"
#include "settings/OperationCode.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvex {

struct OperationSettings;
struct Settings;

// One registration's value, read from its element of a stored list. A list shorter than the
// folder list (a damaged settings file) leaves it missing, a number that is none leaves it
// unreadable: value() then throws KolvexError, so that the failure comes where the value is
// first needed.
template <typename T>
class Element {
public:
    Element() = default;  // missing
    Element(T value) : m_value(std::move(value)) {}
    static Element unreadable() {
        Element element;
        element.m_failure = FailureKind::TypeMismatch;
        return element;
    }

    bool present() const { return m_value.has_value(); }
    // Missing, rather than unreadable: its list is too short.
    bool missing() const { return !m_value && m_failure == FailureKind::OutOfRange; }
    const T& value() const {
        if (!m_value)
            throw KolvexError(m_failure);
        return *m_value;
    }
    T value_or(T fallback) const { return m_value.value_or(std::move(fallback)); }

    friend bool operator==(const Element&, const Element&) = default;

private:
    std::optional<T> m_value;
    FailureKind m_failure = FailureKind::OutOfRange;
};

// Where the scheduler stands with one registration; kept in memory only.
struct RunState {
    enum class Phase {
        Unknown,  // nothing known (after start-up): due at the next tick
        Waiting,  // added or changed in the options dialog: due at its start minute
        Queued,   // queued before: due again after its interval
    };
    Phase phase = Phase::Unknown;
    int lastRun = 0;  // seconds since midnight of the last queuing (midnight is 86400); 0: none

    friend bool operator==(const RunState&, const RunState&) = default;
};

// One registration: element i of every list of its code, parsed. Lists the code does not have
// stay missing. Texts the operations take as they are (sizes, units, keywords, day counts) stay
// texts.
struct Registration {
    Element<QString> folder;      // PATH; TR: the destination (SKPATH)
    Element<QString> source;      // TR: MTPATH
    Element<bool> active;         // PRO "0"
    Element<qint64> startMinute;  // TIME, rounded
    Element<qint64> interval;     // INT, minutes between queuings, rounded; 0 or less: none
    Element<bool> subfolders;     // SUB "1": its subfolders are queued too
    Element<bool> toTrash;        // TRANS "1": deleted items go to the trash
    Element<QString> size;        // SZ: SIZE
    Element<QString> unit;        // SZ: UNI
    Element<QString> judgement;   // SZ: JUB
    Element<QString> keywords;    // TR: KEY
    Element<QString> extensions;  // TR: TYPE
    Element<QString> days;        // PK: DATE
    RunState run;
};

// A whole number of the settings: the stored text rounded, or unreadable when it is no number.
// Numbers beyond 64 bits are taken as the largest or smallest that fits.
Element<qint64> wholeNumberElement(const QString& text);

// The registrations that a record's lists hold, one per element of the folder list (TR: of the
// destination list), each with an unknown run state. A code whose folder list is empty (TR: whose
// source list is empty) has none. TRANS and DATE stored empty give every registration an empty
// element.
QList<Registration> parseRegistrations(OperationCode code, const OperationSettings& record);
// Parses the registrations of every code afresh, as when the settings are loaded.
void parseRegistrations(Settings& settings);

}  // namespace kolvex
