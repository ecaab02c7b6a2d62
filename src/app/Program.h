#pragma once

#include "context/AppContext.h"
#include "platform/Clock.h"
#include "platform/DesktopLauncher.h"
#include "platform/ErrorLog.h"
#include "platform/LocalFileSystem.h"
#include "settings/Settings.h"
#include "settings/cIniFile.h"
#include "ui/common/WidgetPrompter.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kolvex {

class MainWindow;
class ScheduleEngine;
class SingleInstance;

// Start-up and exit: makes the shared objects, finds the account's folder and settings file,
// loads every setting, shows the main window; at the end saves every setting in its order.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(QString programFolder, QObject* parent = nullptr);
    ~Program() override;

    // False when start-up stopped at a failure (the user has been told), or when another copy
    // runs for the same settings file (handedOver()); the program then ends.
    bool StartProgram();
    // Whether start-up ended because another copy runs, which has been asked to show itself.
    bool handedOver() const { return m_handedOver; }
    // Saves the settings and quits the event loop. Safe to call more than once.
    void EndProgram();

private:
    void bringWindowToFront();

    QString m_programFolder;
    LocalFileSystem m_fileSystem;
    SystemClock m_clock;
    WidgetPrompter m_prompter;
    XdgDesktopLauncher m_launcher;
    cIniFile m_ini;
    Settings m_settings;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<ErrorLog> m_errorLog;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<ScheduleEngine> m_engine;
    std::unique_ptr<MainWindow> m_mainWindow;
    bool m_ending = false;
    bool m_handedOver = false;
};

}  // namespace kolvex
