#include "ui/options/WorkingCopy.h"

#include "settings/SettingsFile.h"

namespace kolvex {

bool WorkingCopy::applyTo(Settings& settings, cIniFile& ini) const {
    Settings copy = m_copy;  // the key table hands out writable fields
    bool written = true;
    for (OperationCode code : kScheduleOrder) {
        const QString prefix = codeText(code) + u'_';
        settings[code].registrations = copy[code].registrations;
        // The load order lists each code's keys in the order they are written here.
        for (const SettingKey& key : loadOrder()) {
            if (!key.name.startsWith(prefix))
                continue;
            const QString value = key.field(copy);
            key.field(settings) = value;
            written = ini.SetString(key.name, value) && written;
        }
    }
    return written;
}

}  // namespace kolvex
