#pragma once

#include "ui/main/MainCommand.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace kolvex {

// The icon in the notification area, for as long as the program runs. A left click asks for
// the main window; the right button opens the small menu of options, about box and exit. On a
// desktop without a notification area the icon simply does not appear.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);

    void show();
    void remove();
    static bool isAvailable();

    // A short message at the icon; clicking it asks for the main window.
    void showNotice(const QString& text);
    QString lastNotice() const { return m_lastNotice; }

    QMenu* menu() { return &m_menu; }
    QSystemTrayIcon* icon() { return &m_icon; }

Q_SIGNALS:
    void showWindowRequested();
    void commandTriggered(MainCommand command);

private:
    void addItem(const QString& name, const QString& caption, MainCommand command);

    QSystemTrayIcon m_icon;
    QMenu m_menu;
    QString m_lastNotice;
};

}  // namespace kolvex
