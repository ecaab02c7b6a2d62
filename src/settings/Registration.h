#pragma once

#include "settings/OperationCode.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvex {

struct OperationSettings;
struct Settings;

// One registration's element of a stored list; std::nullopt when the list is shorter than the
// folder list, as in a damaged settings file.
using ListElement = std::optional<QString>;

// The element's text. A missing element is a damaged setting: throws KolvexError, so that the
// failure comes where the element is first needed.
const QString& textOf(const ListElement& element);

// The scheduler's run state of one registration, kept in memory only.
struct RunState {
    QString started;  // "": nothing known (after start-up); "0": added or changed in the options
                      // dialog, waiting for its start minute; "1": queued before
    QString lastRun;  // seconds since midnight of the last queuing, as decimal text; "" or "0": none
};

// One registration: element i of every list of its code, as stored. Lists the code does not
// have stay missing.
struct Registration {
    ListElement folder;      // PATH; TR: the destination (SKPATH)
    ListElement source;      // TR: MTPATH
    ListElement pro;         // "0": active
    ListElement time;        // start minute "00" to "59"
    ListElement interval;    // INT: minutes between queuings
    ListElement sub;         // "1": its subfolders are queued too
    ListElement trans;       // "1": deleted items go to the trash
    ListElement size;        // SZ: SIZE
    ListElement unit;        // SZ: UNI
    ListElement judgement;   // SZ: JUB
    ListElement keywords;    // TR: KEY
    ListElement extensions;  // TR: TYPE
    ListElement days;        // PK: DATE
    RunState run;
};

// The registrations that a record's lists hold, one per element of the folder list (TR: of the
// destination list), each with an empty run state. A code whose folder list is empty (TR: whose
// source list is empty) has none. TRANS and DATE stored empty give every registration an empty
// element.
QList<Registration> parseRegistrations(OperationCode code, const OperationSettings& record);
// Parses the registrations of every code afresh, as when the settings are loaded.
void parseRegistrations(Settings& settings);

}  // namespace kolvex
