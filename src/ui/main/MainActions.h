#pragma once

#include "ui/main/MainCommand.h"

#include <QList>
#include <QObject>

#include <map>

class QAction;
class QMenuBar;
class QToolBar;

namespace kolvex {

// The menus and the toolbar of the main window, with their captions, shortcuts, images and
// tooltips. Every item reports its command through `commandTriggered`. Menu items are named as
// the window names them ("btnNew", ...), toolbar buttons "Toolbar1_" and their key ("Toolbar1_WF").
class MainActions : public QObject {
    Q_OBJECT

public:
    explicit MainActions(QObject* parent = nullptr);

    void fillMenuBar(QMenuBar* menuBar) const;
    void fillToolBar(QToolBar* toolBar) const;

    // The menu item of that name ("btnNew", "mnuAuto", "btnList_0", ...), or nullptr.
    QAction* menuItem(const QString& name) const;

    // Hides every menu item and toolbar button of the command: it is not offered.
    void withdraw(MainCommand command);

    // The procedure name a failure of the command is logged under: its menu item's name and "_Click".
    QString handlerName(MainCommand command) const;

    QAction* toolBarItem() const { return menuItem(QStringLiteral("btnToolBar")); }
    QAction* statusBarItem() const { return menuItem(QStringLiteral("btnStates")); }
    QAction* onlyDeletedLoggedItem() const { return menuItem(QStringLiteral("btnLog")); }
    QAction* autoSaveItem() const { return menuItem(QStringLiteral("mnuAuto")); }
    QAction* fileNamesLoggedItem() const { return menuItem(QStringLiteral("mnuFileName")); }
    QAction* undoItem() const { return menuItem(QStringLiteral("mnuUndo")); }

Q_SIGNALS:
    void commandTriggered(MainCommand command);

private:
    struct Menu {
        QString title;
        QList<QAction*> items;  // nullptr stands for a separator
    };

    void addMenuItem(Menu& menu, const QString& name, const QString& caption, MainCommand command,
                     std::initializer_list<QKeyCombination> shortcuts, bool checkable);
    void addToolButton(const QString& key, const QString& caption, const QString& tooltip, const QString& imageKey,
                       MainCommand command);

    QList<Menu> m_menus;
    QList<QAction*> m_toolButtons;  // nullptr stands for a separator
    std::map<MainCommand, QString> m_handlerNames;
    std::multimap<MainCommand, QAction*> m_commandItems;
};

}  // namespace kolvex
