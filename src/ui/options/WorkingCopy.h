#pragma once

#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace kolvex {

// The options dialog's own copy of the nine registration records. Edits go here; apply hands
// the whole copy, run state included, to the in-memory settings and writes its keys.
class WorkingCopy {
public:
    explicit WorkingCopy(const Settings& settings) : m_copy(settings) {}

    OperationSettings& operator[](OperationCode code) { return m_copy[code]; }
    const OperationSettings& operator[](OperationCode code) const { return m_copy[code]; }

    // Code by code in the order TR, WF, FF, EM, EX, BL, SZ, CM, PK: replaces the record's lists
    // and writes the code's keys in their stored order, then the 全般 page's keys as `settings`
    // holds them. False when a key did not reach the file (the settings in memory are replaced
    // all the same).
    bool applyTo(Settings& settings, IniFile& ini) const;

private:
    Settings m_copy;  // only the records are used
};

}  // namespace kolvex
