/*
 * Starts the program and ends it in order. StartProgram finds the account's user folder, makes the
 * settings file when it is missing and claims the single-instance locks. Only a copy that may run
 * goes on to clear leftover temporaries, load the settings and build the error log, context,
 * engine and main window, in that order. EndProgram is reached through the main window's end
 * handler: it stops the engine before the settings are saved, then quits the event loop.
 * bringWindowToFront answers a later copy's request to show the window.
 */
#include "app/Program.h"

#include "app/SingleInstance.h"
#include "app/UserFiles.h"
#include "platform/Account.h"
#include "platform/ErrorLogLabels.h"
#include "schedule/ScheduleEngine.h"
#include "settings/SettingsFile.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>

namespace kolvex {

Program::Program(QString programFolder, QObject* parent) : QObject(parent), m_programFolder(std::move(programFolder)) {}

Program::~Program() = default;

bool Program::StartProgram() {
    try {
        const std::optional<QString> account = accountName();
        if (!account)
            m_prompter.error(QStringLiteral("ユーザー名が取得できません"), programTitle());
        // With no account name the error is shown, but start-up goes on with an empty name; the
        // user folder is then the base itself.
        const UserFiles files = chooseUserFiles(m_programFolder, account.value_or(QString()));
        ensureSettingsFile(files);
        // The settings file and its folder exist by now, so the lock file can be made beside it
        // and the socket name hashed from the folder's canonical path.
        m_instance = std::make_unique<SingleInstance>(files.settingsFile);
        switch (m_instance->claim()) {
            case SingleInstance::Claim::Run:
                break;
            case SingleInstance::Claim::HandedOver:
                m_handedOver = true;  // the running copy shows itself; this one ends untouched
                return false;
            case SingleInstance::Claim::Unguarded:
                // Running unguarded could let two copies rewrite one settings file.
                m_prompter.error(QStringLiteral("既に起動しているか確かめられないため、起動できません"),
                                 programTitle());
                return false;
        }
        // Only after the claim, so that no other copy can be in the middle of a save whose
        // temporary this would delete.
        removeLeftoverTemporaries(files, m_fileSystem);
        m_ini.setFileName(files.settingsFile);
        m_ini.setSection(settingsSection());
        loadSettings(m_ini, m_settings);
        // EndProgram saves to this path, so the settings go back to the file they came from.
        m_settings.system.SettingsPath = files.settingsFile;

        m_errorLog = std::make_unique<ErrorLog>(files.userFolder, m_clock);
        m_context = std::make_unique<AppContext>(AppContext{m_fileSystem, m_clock, m_prompter, m_launcher, *m_errorLog,
                                                            m_ini, m_settings, files.programFolder, files.userFolder});
        m_engine = std::make_unique<ScheduleEngine>(*m_context);
        // A stop or an exit also ends a tree removal or a copy to another volume midway.
        m_fileSystem.setStopCheck([&dispatcher = m_engine->dispatcher()] { return dispatcher.stopRequested(); });
        m_engine->start();
        m_mainWindow = std::make_unique<MainWindow>(*m_context, *m_engine);
        m_mainWindow->setEndHandler([this] { EndProgram(); });
        m_prompter.setParentWindow(m_mainWindow.get());
        m_mainWindow->addTrayIcon();
        m_mainWindow->show();
        // Connected last, once the window exists; a request that arrives earlier is not acted on.
        connect(m_instance.get(), &SingleInstance::showRequested, this, &Program::bringWindowToFront);
        return true;
    } catch (const KolvexError& e) {
        m_prompter.error(e.failure().description, programTitle());
    } catch (const std::exception&) {
        m_prompter.error(failureOf(FailureKind::Internal).description, programTitle());
    }
    return false;
}

void Program::bringWindowToFront() {
    if (!m_mainWindow || m_ending)
        return;
    // Only the minimized bit is cleared; a maximized window comes back maximized.
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void Program::EndProgram() {
    // m_context is set only near the end of StartProgram, so a null one means start-up has not
    // finished; the exit code 1 marks this.
    if (!m_context) {
        // Asked to end while starting (a message box may be open): leave every event loop.
        QCoreApplication::exit(1);
        return;
    }
    // A second call, from the window or from a signal, does nothing.
    if (m_ending)
        return;
    m_ending = true;
    if (m_mainWindow)
        m_mainWindow->removeTrayIcon();
    if (m_engine)
        m_engine->shutdown();  // a running operation stops and is waited for before the settings go
    // A failed save is only logged, and the program still quits.
    if (!saveSettingsFile(m_settings.system.SettingsPath, m_settings))
        m_errorLog->write(ErrorLogLabel::frmMain, ErrorLogLabel::Form_Unload, failureOf(FailureKind::PermissionDenied));
    if (m_mainWindow)
        m_mainWindow->hide();
    QCoreApplication::quit();
}

}  // namespace kolvex
