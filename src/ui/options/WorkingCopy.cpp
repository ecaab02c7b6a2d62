#include "ui/options/WorkingCopy.h"

#include "settings/SettingsFile.h"

namespace kolvex {

// Every registration key goes to the file in one write, so that a failure or an end of the
// program part way cannot leave one list of a code longer than the others.
bool WorkingCopy::applyTo(Settings& settings, IniFile& ini) const {
    Settings copy = m_copy;  // the key table hands out writable fields
    QList<std::pair<QString, QString>> entries;
    for (OperationCode code : kScheduleOrder) {
        const QString prefix = codeText(code) + u'_';
        settings[code].registrations = copy[code].registrations;
        // The load order lists each code's keys in the order they are written here.
        for (const SettingKey& key : loadOrder()) {
            if (!key.name.startsWith(prefix))
                continue;
            const QString value = key.field(copy);
            key.field(settings) = value;
            entries.append({key.name, value});
        }
    }
    return ini.setValues(entries);
}

}  // namespace kolvex
