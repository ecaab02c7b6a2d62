#pragma once

#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "platform/ErrorLog.h"
#include "platform/FileSystem.h"
#include "platform/ProgramPlaces.h"
#include "platform/Prompter.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"

namespace kolvex {

// The objects the whole program shares, made at start-up and alive until the end. The services
// are used as they are; the settings and their file are the program's state, reached through
// accessors so that a holder of a const context can read them but never change them.
class AppContext {
public:
    AppContext(FileSystem& fileSystem_, Clock& clock_, Prompter& prompter_, DesktopLauncher& launcher_,
               ErrorLog& errorLog_, IniFile& ini_, Settings& settings_, QString programFolder_, QString userFolder_,
               ProjectPages pages_ = builtInProjectPages())
        : fileSystem(fileSystem_),
          clock(clock_),
          prompter(prompter_),
          launcher(launcher_),
          errorLog(errorLog_),
          programFolder(std::move(programFolder_)),
          userFolder(std::move(userFolder_)),
          pages(std::move(pages_)),
          m_ini(ini_),
          m_settings(settings_) {}

    FileSystem& fileSystem;
    Clock& clock;
    Prompter& prompter;
    DesktopLauncher& launcher;
    ErrorLog& errorLog;
    const QString programFolder;
    const QString userFolder;  // no trailing "/"
    const ProjectPages pages;

    IniFile& ini() { return m_ini; }
    const IniFile& ini() const { return m_ini; }
    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }

private:
    IniFile& m_ini;
    Settings& m_settings;
};

}  // namespace kolvex
