#pragma once

#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "platform/ErrorLog.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "settings/Settings.h"
#include "settings/cIniFile.h"

namespace kolvex {

// The objects the whole program shares, made at start-up and alive until the end.
struct AppContext {
    FileSystem& fileSystem;
    Clock& clock;
    Prompter& prompter;
    DesktopLauncher& launcher;
    ErrorLog& errorLog;
    cIniFile& ini;
    Settings& settings;
    QString programFolder;
    QString userFolder;  // no trailing "/"
};

}  // namespace kolvex
