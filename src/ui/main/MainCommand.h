#pragma once

#include "settings/OperationCode.h"

#include <optional>

namespace kolvex {

// Every command the main window's menus, toolbar and tray menu reach.
enum class MainCommand {
    Reset,
    Open,
    Save,
    SaveAs,
    Close,
    ToggleToolBar,
    ToggleStatusBar,
    RunWF,
    RunFF,
    RunEM,
    RunEX,
    RunBL,
    RunSZ,
    RunTR,
    RunPK,
    Stop,
    ClearQueue,
    Undo,
    EditExtensionList,
    EditBlacklist,
    ToggleOnlyDeletedLogged,
    ToggleAutoSave,
    ToggleFileNamesLogged,
    Options,
    HelpContents,
    HelpSearch,
    UpdateCheck,
    About,
};

// The operation a run-now command queues; nothing for the other commands.
std::optional<OperationCode> runNowCode(MainCommand command);

}  // namespace kolvex
