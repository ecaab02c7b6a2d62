#include "ui/options/WorkingCopy.h"

#include "settings/SettingsFile.h"

namespace kolvex {

bool WorkingCopy::applyTo(Settings& settings, cIniFile& ini) const {
    static const OperationCode kApplyOrder[] = {OperationCode::TR, OperationCode::WF, OperationCode::FF,
                                                OperationCode::EM, OperationCode::EX, OperationCode::BL,
                                                OperationCode::SZ, OperationCode::CM, OperationCode::PK};
    Settings copy = m_copy;  // the key table hands out writable fields
    bool written = true;
    for (OperationCode code : kApplyOrder) {
        const QString prefix = codeText(code) + u'_';
        settings[code].Started = copy[code].Started;
        settings[code].LastRun = copy[code].LastRun;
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
