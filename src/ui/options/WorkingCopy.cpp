#include "ui/options/WorkingCopy.h"

#include "settings/SettingsFile.h"

namespace kolvex {

// Every key goes to the file in one write, so that a failure or an end of the program part way
// cannot leave one list of a code longer than the others.
bool WorkingCopy::applyTo(Settings& settings, IniFile& ini) const {
    QList<std::pair<QString, QString>> entries;
    for (OperationCode code : kScheduleOrder) {
        const QString prefix = codeText(code) + u'_';
        settings[code].registrations = m_copy[code].registrations;
        // The load order lists each code's keys in the order they are written here.
        for (const SettingKey& key : loadOrder()) {
            if (!key.name.startsWith(prefix))
                continue;
            const QString value = key.text(m_copy);
            key.read(settings, value);
            entries.append({key.name, value});
        }
    }
    const QList<std::pair<QString, QString>> general = generalPageEntries(settings);
    entries.append(general);
    if (!ini.setValues(entries))
        return false;
    noteWritten(settings, general);
    return true;
}

}  // namespace kolvex
