#pragma once

#include <QCoreApplication>

#include <algorithm>
#include <climits>

// Every text a person reads goes through QCoreApplication::translate with the Japanese text as
// its source, so that translations/kolvex_en.ts gives it in English. The context of each call is
// written out as a literal (lupdate reads it there) and names an area of the program, not a
// class, so that renaming classes keeps the translations:
//
//   "Operations"  the names of the operations (WF, FF, ... as people read them)
//   "Results"     the rows a run writes to the result log, and the log's columns
//   "Preview"     what a preview lists: actions, reasons, columns
//   "Queue"       the queue's columns, states and details
//   "StatusBar"   the status bar's texts while waiting and running, the free space
//   "History"     the history commands, their dialogs and messages
//   "Errors"      failure descriptions (error log, message boxes) and start-up errors
//   "MainWindow"  menus, toolbar and the main window's questions
//   "Tray"        the tray icon's menu
//   "Help"        the help window
//   "Options"     the options dialog: category tree, descriptions, registration columns and
//                 their shown values, the permanent-deletion question
//
// Stored values (SZ_JUB "以上", SZ_UNI "KByte", registration flags), settings keys, error-log
// labels and the history file's header are data and never pass through translate; where a
// stored value is shown, it is mapped to its shown text and back (RegistrationColumns,
// judgementText).

namespace kolvex {

// A count as translate's %n takes it; counts beyond an int are shown as the largest int.
inline int translationCount(qint64 count) {
    return int(std::clamp<qint64>(count, 0, INT_MAX));
}

}  // namespace kolvex
