#pragma once

#include "settings/IniFile.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace kolvex {

// The one section of the settings file.
inline QString settingsSection() {
    return QStringLiteral("Kolvex");
}

// A key and the settings field it is stored from.
struct SettingKey {
    QString name;
    std::function<QString&(Settings&)> field;
};

// The 68 keys in the order start-up reads them and in the order the file is written at exit.
const QList<SettingKey>& loadOrder();
const QList<SettingKey>& saveOrder();

// Reads every key (default "", trimmed of blanks) into the settings and parses the registrations.
void loadSettings(const IniFile& ini, Settings& settings);
// The whole file as the exit writes it: the section header, then every key in save order.
QByteArray renderSettingsFile(const Settings& settings);
// Writes that file beside the old one and renames it over it.
bool saveSettingsFile(const QString& path, const Settings& settings);

}  // namespace kolvex
