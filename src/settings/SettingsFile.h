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

// A key, how its value is read into the settings and how it is written.
struct SettingKey {
    QString name;
    std::function<void(Settings&, const QString&)> read;
    std::function<QString(const Settings&)> text;
};

// The 68 keys in the order start-up reads them and in the order the file is written at exit.
const QList<SettingKey>& loadOrder();
const QList<SettingKey>& saveOrder();

// Reads every key (default "", trimmed of blanks) into the settings and parses the registrations.
void loadSettings(const IniFile& ini, Settings& settings);
// The text a key is written with: a general key's text as the file held it while its value is
// unchanged, else its value's own form.
QString storedText(const SettingKey& key, const Settings& settings);
// The keys of the 全般 page (SYS_SUB, SYS_STARTUP, SYS_SYSTEM, SYS_TIMER) with their texts, as
// 反映 writes them.
QList<std::pair<QString, QString>> generalPageEntries(const Settings& settings);
// After general keys reached the file: their texts are the ones read from now on.
void noteWritten(Settings& settings, const QList<std::pair<QString, QString>>& entries);

// The whole file as the exit writes it: the section header, then every key in save order.
QByteArray renderSettingsFile(const Settings& settings);
// Writes that file beside the old one and renames it over it.
bool saveSettingsFile(const QString& path, const Settings& settings);

}  // namespace kolvex
