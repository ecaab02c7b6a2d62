#pragma once

#include "settings/OperationCode.h"
#include "settings/Registration.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace kolvex {

// The general settings, parsed from their keys.
struct SystemSettings {
    QString settingsPath;                        // set at start-up, not stored as a key
    QString historyName;                         // the current history name, not stored
    bool logOnlyDeleted = false;                 // LOG "1": only rows of deleted items go to the history
    bool toolbarShown = true;                    // TOOLBAR: shown unless "0"
    bool statusBarShown = true;                  // STATUSBAR: shown unless "0"
    bool closeToTray = false;                    // SYS_SYSTEM "1": the close box hides the window in the tray
    bool schedulerOff = false;                   // SYS_TIMER "1": タイマーOFF
    bool startAtLogOn = false;                   // SYS_STARTUP "1"
    Element<qint64> subfolderDepth = qint64(0);  // SYS_SUB: the levels of subfolders queued; 0 or empty: all
    bool saveHistoryByDate = false;              // SYS_AUTO "1": the history is kept in daily files
    bool logEachItem = false;                    // SYS_FC "1": one detail row per deleted or moved item
};

// A subfolder depth as typed or stored: empty is 0 (every level), else a whole number.
Element<qint64> subfolderDepthFrom(const QString& text);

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
    // The text each general key had in the file: written back as it was while the value read
    // from it has not changed, so that a file is written as it was read.
    QHash<QString, QString> systemTexts;

    OperationSettings& operator[](OperationCode code) { return operations[static_cast<size_t>(code)]; }
    const OperationSettings& operator[](OperationCode code) const { return operations[static_cast<size_t>(code)]; }
};

// The elements of a TAB-joined list; an empty text is a list without elements.
QStringList splitList(const QString& joined);
QString joinList(const QStringList& elements);

}  // namespace kolvex
