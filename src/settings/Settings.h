#pragma once

#include "settings/OperationCode.h"
#include "settings/Registration.h"

#include <QString>
#include <QStringList>

#include <array>

namespace kolvex {

// The general settings, all text as stored.
struct SystemSettings {
    QString SettingsPath;  // set at start-up, not stored as a key
    QString HistoryName;   // the current history name, not stored
    QString LOG;
    QString TOOLBAR;
    QString STATUSBAR;
    QString SYS_SYSTEM;
    QString SYS_TIMER;
    QString SYS_STARTUP;
    QString SYS_SUB;
    QString SYS_AUTO;
    QString SYS_FC;
};

// The registrations of one operation code: TAB-joined lists as stored, element i of each
// belonging to registration i, and the same registrations parsed into records. Each code uses the
// fields its keys name.
struct OperationSettings {
    QString PATH;
    QString MTPATH;  // TR: sources
    QString SKPATH;  // TR: destinations; sets the number of TR registrations
    QString PRO;
    QString TIME;
    QString INT;
    QString KEY;
    QString TYPE;
    QString SIZE;
    QString UNI;
    QString JUB;
    QString SUB;
    QString TRANS;
    QString DATE;
    // Parsed from the lists above when the settings are loaded and when the options dialog
    // changes them; each carries the scheduler's run state, which is never stored.
    QList<Registration> registrations;
};

struct Settings {
    SystemSettings system;
    std::array<OperationSettings, kAllOperationCodes.size()> operations;

    OperationSettings& operator[](OperationCode code) { return operations[static_cast<size_t>(code)]; }
    const OperationSettings& operator[](OperationCode code) const { return operations[static_cast<size_t>(code)]; }
};

// A switch that counts as on only when it is exactly "1" (LOG, SYS_AUTO, SYS_FC, ...).
inline bool isOn(const QString& value) {
    return value == QStringLiteral("1");
}
// How a switch is written: "1" for on, "0" for off.
inline QString switchText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
// TOOLBAR and STATUSBAR count as shown unless they are exactly "0".
inline bool isShown(const QString& value) {
    return value != QStringLiteral("0");
}

// The elements of a TAB-joined list; an empty text is a list without elements.
QStringList splitList(const QString& joined);
QString joinList(const QStringList& elements);

}  // namespace kolvex
