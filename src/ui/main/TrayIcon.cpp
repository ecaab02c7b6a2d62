/*
 * Builds the notification-area icon and its menu once, in the constructor, and turns Qt's tray
 * events into two signals. A plain click on the icon, or a click on a shown message, emits
 * showWindowRequested, and each menu item emits commandTriggered with its own MainCommand. The
 * icon and menu are members, so they live exactly as long as this object. show and remove only
 * change the icon's visibility, and showNotice records its text for lastNotice.
 */
#include "ui/main/TrayIcon.h"

#include "platform/Translation.h"
#include "ui/common/Icons.h"

namespace kolvex {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
    m_menu.setObjectName(QStringLiteral("srt"));
    m_menu.setTitle(QCoreApplication::translate("Tray", "ショートカット"));
    addItem(QStringLiteral("srtOption"), QCoreApplication::translate("Tray", "オプション(&O)..."),
            MainCommand::Options);
    m_menu.addSeparator();
    addItem(QStringLiteral("srtVer"), QCoreApplication::translate("Tray", "バージョン情報(&A)..."), MainCommand::About);
    addItem(QStringLiteral("srtClose"), QCoreApplication::translate("Tray", "閉じる(&X)"), MainCommand::Close);

    m_icon.setIcon(kolvexIcon(QStringLiteral("Kolvex")));
    m_icon.setToolTip(QStringLiteral("Kolvex"));
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click (Trigger) asks for the window; other activation reasons, such as a
        // double click, do nothing here.
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT showWindowRequested();
    });
    connect(&m_icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::showWindowRequested);
}

void TrayIcon::showNotice(const QString& text) {
    // Recorded before the message is handed to the icon, so lastNotice returns the text even if
    // the desktop does not show it.
    m_lastNotice = text;
    m_icon.showMessage(QStringLiteral("Kolvex"), text, QSystemTrayIcon::Information);
}

void TrayIcon::addItem(const QString& name, const QString& caption, MainCommand command) {
    QAction* item = m_menu.addAction(caption);
    item->setObjectName(name);
    // The command is captured by value, so each item keeps emitting the command it was added with.
    connect(item, &QAction::triggered, this, [this, command] { Q_EMIT commandTriggered(command); });
}

void TrayIcon::show() {
    // Shown even without a notification area: Qt adds the icon once one appears.
    m_icon.show();
}

void TrayIcon::remove() {
    m_icon.hide();
}

bool TrayIcon::isAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace kolvex
