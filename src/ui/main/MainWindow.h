#pragma once

#include "context/AppContext.h"
#include "schedule/RunNotices.h"
#include "ui/main/MainCommand.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace kolvex {

class HelpWindow;
class MainActions;
class MainArea;
class MainStatusBar;
class ScheduleEngine;
class TrayIcon;
class AboutBox;

// The main window: menus, toolbar, the result log above the schedule list, the status bar and
// the tray icon. Its commands go to the schedule engine (queue, result log, history files);
// the program's end goes through the handler the program installs.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(AppContext& context, ScheduleEngine& engine, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Called when the program is to end (the menu's or the tray's 閉じる, or the close box).
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

    void addTrayIcon();
    void removeTrayIcon();

    // Runs one command as its menu item, toolbar button or tray item does.
    void execute(MainCommand command);

    MainActions& actions() const { return *m_actions; }
    MainArea& area() const { return *m_area; }
    MainStatusBar& status() const { return *m_status; }
    TrayIcon& tray() const { return *m_tray; }
    AboutBox& aboutBox() const { return *m_about; }
    // The help window once it has been opened; nullptr before.
    HelpWindow* helpWindow() const { return m_help.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadFromSettings();
    void setUpLists();
    void connectEngine();
    // Size, place, splitter and column widths, as the state file holds them from the last run.
    void restoreWindowState();
    void keepWindowState() const;

    void endProgram();
    void closeToTray();
    void showFromTray();
    void toggleToolBar();
    void toggleStatusBar();
    void runOptions();
    void openHelp(bool atSearch);
    void askForUpdate();
    // Closed to the tray (or, without a tray, minimised there): runs then give notices.
    bool awayInTray() const { return isHidden() || isMinimized(); }
    void showDueNotice();

    AppContext& m_context;
    ScheduleEngine& m_engine;
    MainActions* m_actions;
    MainArea* m_area;
    MainStatusBar* m_status;
    TrayIcon* m_tray;
    AboutBox* m_about;
    std::unique_ptr<HelpWindow> m_help;
    std::function<void()> m_endHandler;
    RunNotices m_notices;
    QTimer m_noticeTimer;
    bool m_everShown = false;
};

}  // namespace kolvex
