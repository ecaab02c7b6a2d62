#pragma once

#include "settings/SettingsFile.h"

namespace kolvex::test {

// Reads a key's text into the settings as loading a settings file that holds it would.
inline void setKey(Settings& settings, const QString& name, const QString& text) {
    for (const SettingKey& key : loadOrder())
        if (key.name == name) {
            key.read(settings, text);
            settings.systemTexts.insert(name, text);
            return;
        }
    qFatal("no such key");
}

// A key's text as the settings file would be written now.
inline QString keyText(const Settings& settings, const QString& name) {
    for (const SettingKey& key : saveOrder())
        if (key.name == name)
            return storedText(key, settings);
    qFatal("no such key");
}

}  // namespace kolvex::test
