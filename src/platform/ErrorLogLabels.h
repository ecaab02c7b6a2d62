#pragma once

#include <QLatin1StringView>

// The window and procedure names that ErrorLog.txt lines carry. Readers of the log search for
// them, so their text is part of the file's format: change a name here only to change the file.
// Where a procedure's text carries an old spelling, the constant's name is the plain one.
namespace kolvex::ErrorLogLabel {

// Windows (the module column).
inline constexpr QLatin1StringView frmMain{"frmMain"};
inline constexpr QLatin1StringView frmOption{"frmOption"};

// Procedures of either window (the procedure column).
inline constexpr QLatin1StringView Form_Load{"Form_Load"};

// Procedures of the main window.
inline constexpr QLatin1StringView Form_Unload{"Form_Unload"};
inline constexpr QLatin1StringView Timer1_Timer{"Timer1_Timer"};  // scheduler tick
inline constexpr QLatin1StringView Timer2_Timer{"Timer2_Timer"};  // dispatcher tick
inline constexpr QLatin1StringView ListView_KeyDown{"ListView_KeyDown"};
inline constexpr QLatin1StringView btnList_Click{"btnList_Click"};
inline constexpr QLatin1StringView btnNew_Click{"btnNew_Click"};
inline constexpr QLatin1StringView btnOpen_Click{"btnOpen_Click"};
inline constexpr QLatin1StringView btnSave_Click{"btnSave_Click"};
inline constexpr QLatin1StringView btnSave1_Click{"btnSave1_Click"};
inline constexpr QLatin1StringView mnuAuto_Click{"mnuAuto_Click"};
inline constexpr QLatin1StringView S_SetSyoriList{"S_SetSyoriList"};          // queue one registration
inline constexpr QLatin1StringView S_SetSyoriList_Sub{"S_SetSyoriList_Sub"};  // queue its subfolders
inline constexpr QLatin1StringView S_SetList{"S_SetList"};                    // run now
inline constexpr QLatin1StringView S_WriteJournal{"S_WriteJournal"};          // the journal of actions
// A menu command's procedure is its menu item's name followed by this.
inline constexpr QLatin1StringView clickSuffix{"_Click"};

// Procedures of the options window.
inline constexpr QLatin1StringView S_InitTree{"S_InitTree"};
inline constexpr QLatin1StringView S_InitList{"S_InitList"};
inline constexpr QLatin1StringView S_SetControls{"S_SetColtrol"};
inline constexpr QLatin1StringView Tree_NodeClick{"Tree_NodeClick"};
inline constexpr QLatin1StringView List_ItemClick{"List_ItemClick"};
inline constexpr QLatin1StringView btnRegist_Click{"btnRegist_Click"};
inline constexpr QLatin1StringView btnPreview_Click{"btnPreview_Click"};
inline constexpr QLatin1StringView chkStart_Click{"chkStart_Click"};

}  // namespace kolvex::ErrorLogLabel
