#include "settings/SettingsFile.h"

#include "platform/FileWriting.h"
#include "platform/TextCodec.h"

namespace kolvex {
namespace {

using Member = QString OperationSettings::*;
struct Field {
    const char16_t* name;
    Member member;
};

const Field kPATH{u"PATH", &OperationSettings::PATH};
const Field kMTPATH{u"MTPATH", &OperationSettings::MTPATH};
const Field kSKPATH{u"SKPATH", &OperationSettings::SKPATH};
const Field kPRO{u"PRO", &OperationSettings::PRO};
const Field kTIME{u"TIME", &OperationSettings::TIME};
const Field kINT{u"INT", &OperationSettings::INT};
const Field kSUB{u"SUB", &OperationSettings::SUB};
const Field kTRANS{u"TRANS", &OperationSettings::TRANS};
const Field kSIZE{u"SIZE", &OperationSettings::SIZE};
const Field kUNI{u"UNI", &OperationSettings::UNI};
const Field kJUB{u"JUB", &OperationSettings::JUB};
const Field kKEY{u"KEY", &OperationSettings::KEY};
const Field kTYPE{u"TYPE", &OperationSettings::TYPE};
const Field kDATE{u"DATE", &OperationSettings::DATE};

void addSystemKeys(QList<SettingKey>& keys) {
    using M = QString SystemSettings::*;
    const std::pair<const char16_t*, M> system[] = {
        {u"LOG", &SystemSettings::LOG},
        {u"STATUSBAR", &SystemSettings::STATUSBAR},
        {u"TOOLBAR", &SystemSettings::TOOLBAR},
        {u"SYS_SYSTEM", &SystemSettings::SYS_SYSTEM},
        {u"SYS_STARTUP", &SystemSettings::SYS_STARTUP},
        {u"SYS_TIMER", &SystemSettings::SYS_TIMER},
        {u"SYS_SUB", &SystemSettings::SYS_SUB},
        {u"SYS_AUTO", &SystemSettings::SYS_AUTO},
        {u"SYS_FC", &SystemSettings::SYS_FC},
    };
    for (const auto& [name, member] : system)
        keys.append({QString::fromUtf16(name), [member](Settings& s) -> QString& { return s.system.*member; }});
}

void addCodeKeys(QList<SettingKey>& keys, OperationCode code, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        const Member member = field.member;
        keys.append({codeText(code) + u'_' + QString::fromUtf16(field.name),
                     [code, member](Settings& s) -> QString& { return s[code].*member; }});
    }
}

// Both orders differ only in where SZ keeps SUB.
QList<SettingKey> buildOrder(bool forSaving) {
    QList<SettingKey> keys;
    addSystemKeys(keys);
    const auto common = {kPATH, kPRO, kTIME, kINT, kSUB, kTRANS};
    for (OperationCode code :
         {OperationCode::WF, OperationCode::FF, OperationCode::EM, OperationCode::EX, OperationCode::BL})
        addCodeKeys(keys, code, common);
    if (forSaving)
        addCodeKeys(keys, OperationCode::SZ, {kPATH, kPRO, kTIME, kINT, kSUB, kSIZE, kUNI, kJUB, kTRANS});
    else
        addCodeKeys(keys, OperationCode::SZ, {kPATH, kPRO, kTIME, kINT, kSIZE, kUNI, kJUB, kSUB, kTRANS});
    addCodeKeys(keys, OperationCode::TR, {kMTPATH, kSKPATH, kPRO, kTIME, kINT, kKEY, kTYPE});
    addCodeKeys(keys, OperationCode::CM, common);
    addCodeKeys(keys, OperationCode::PK, {kPATH, kPRO, kTIME, kINT, kSUB, kTRANS, kDATE});
    return keys;
}

}  // namespace

QStringList splitList(const QString& joined) {
    if (joined.isEmpty())
        return {};
    return joined.split(u'\t');
}

QString joinList(const QStringList& elements) {
    return elements.join(u'\t');
}

const QList<SettingKey>& loadOrder() {
    static const QList<SettingKey> keys = buildOrder(false);
    return keys;
}

const QList<SettingKey>& saveOrder() {
    static const QList<SettingKey> keys = buildOrder(true);
    return keys;
}

void loadSettings(const IniFile& ini, Settings& settings) {
    QStringList names;
    for (const SettingKey& key : loadOrder()) names.append(key.name);
    const QStringList values = ini.values(names, QString());
    for (qsizetype i = 0; i < names.size(); ++i) loadOrder()[i].field(settings) = trimBlanks(values[i]);
    parseRegistrations(settings);
}

QByteArray renderSettingsFile(const Settings& settings) {
    Settings copy = settings;  // the key table hands out writable fields
    QStringList lines{u'[' + settingsSection() + u']'};
    for (const SettingKey& key : saveOrder()) {
        // A line break inside a value would make keys of its own; it cannot be stored as one.
        QString value = key.field(copy);
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        lines.append(key.name + u'=' + value);
    }
    return encodeLines(lines);
}

bool saveSettingsFile(const QString& path, const Settings& settings) {
    return writeFileAtomically(path, renderSettingsFile(settings));
}

}  // namespace kolvex
