/*
 * Describes each settings key as a name plus a reader and a writer that move its text into and out
 * of Settings, built into two fixed orders for loading and saving. Loading fetches every name in
 * one reading of the IniFile, trims blanks, runs each reader, records the general keys' texts and
 * then parses registrations. Saving renders one section header followed by a name=value line per
 * key in save order, keeping a general key's original text while its value is unchanged.
 */
#include "settings/SettingsFile.h"

#include "platform/FileWriting.h"
#include "platform/TextCodec.h"

namespace kolvex {
namespace {

using Member = QString OperationSettings::*;
// A key suffix paired with the OperationSettings list it fills; addCodeKeys prefixes it with a
// code.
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

// A switch is written "1" for on, "0" for off. Most count as on only when exactly "1"; the bars
// count as shown unless exactly "0".
SettingKey switchKey(const char16_t* name, bool SystemSettings::*member, bool onUnlessZero = false) {
    // For example, STATUSBAR "" or "yes" reads as shown and only "0" hides it, while LOG "yes" is
    // off; the writer always gives "1" or "0".
    return {QString::fromUtf16(name),
            [member, onUnlessZero](Settings& s, const QString& text) {
                s.system.*member = onUnlessZero ? text != u"0" : text == u"1";
            },
            [member](const Settings& s) { return s.system.*member ? QStringLiteral("1") : QStringLiteral("0"); }};
}

SettingKey depthKey() {
    return {QStringLiteral("SYS_SUB"),
            [](Settings& s, const QString& text) { s.system.subfolderDepth = subfolderDepthFrom(text); },
            [](const Settings& s) {
                // An unreadable depth writes as empty text, which reads back as 0.
                return s.system.subfolderDepth.present() ? QString::number(s.system.subfolderDepth.value()) : QString();
            }};
}

// The append order is the order in which general keys are loaded and written.
void addSystemKeys(QList<SettingKey>& keys) {
    keys.append(switchKey(u"LOG", &SystemSettings::logOnlyDeleted));
    keys.append(switchKey(u"STATUSBAR", &SystemSettings::statusBarShown, true));
    keys.append(switchKey(u"TOOLBAR", &SystemSettings::toolbarShown, true));
    keys.append(switchKey(u"SYS_SYSTEM", &SystemSettings::closeToTray));
    keys.append(switchKey(u"SYS_STARTUP", &SystemSettings::startAtLogOn));
    keys.append(switchKey(u"SYS_TIMER", &SystemSettings::schedulerOff));
    keys.append(depthKey());
    keys.append(switchKey(u"SYS_AUTO", &SystemSettings::saveHistoryByDate));
    keys.append(switchKey(u"SYS_FC", &SystemSettings::logEachItem));
}

// General names either have no underscore (LOG, TOOLBAR) or start with SYS_; every code key
// contains an underscore, so "WF_PATH" is not general.
bool isSystemKey(const SettingKey& key) {
    return !key.name.contains(u'_') || key.name.startsWith(QStringLiteral("SYS_"));
}

// Each name is code text, underscore and field, so TR with MTPATH gives "TR_MTPATH"; the lambdas
// capture code and member by value and act on whatever Settings they are given.
void addCodeKeys(QList<SettingKey>& keys, OperationCode code, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        const Member member = field.member;
        keys.append({codeText(code) + u'_' + QString::fromUtf16(field.name),
                     [code, member](Settings& s, const QString& text) { s[code].*member = text; },
                     [code, member](const Settings& s) { return s[code].*member; }});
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
    // Saving places SZ_SUB after INT; loading places it after JUB.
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

// The text "\t" splits into two empty elements, while a one-element list holding "" joins to ""
// and splits back to none.
QStringList splitList(const QString& joined) {
    if (joined.isEmpty())
        return {};
    return joined.split(u'\t');
}

QString joinList(const QStringList& elements) {
    return elements.join(u'\t');
}

// A function-local static is built once, on the first call.
const QList<SettingKey>& loadOrder() {
    static const QList<SettingKey> keys = buildOrder(false);
    return keys;
}

const QList<SettingKey>& saveOrder() {
    static const QList<SettingKey> keys = buildOrder(true);
    return keys;
}

Element<qint64> subfolderDepthFrom(const QString& text) {
    // For example, "  " gives 0, "3.6" gives 4 and "x" gives an unreadable depth.
    return text.trimmed().isEmpty() ? Element<qint64>(0) : wholeNumberElement(text);
}

void loadSettings(const IniFile& ini, Settings& settings) {
    QStringList names;
    for (const SettingKey& key : loadOrder()) names.append(key.name);
    // Keys absent from the file come back as empty text, which each reader then takes as its
    // default.
    const QStringList values = ini.values(names, QString());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The index stays in step with names, which was built from the same order.
        const SettingKey& key = loadOrder()[i];
        const QString text = trimBlanks(values[i]);
        key.read(settings, text);
        // The trimmed text is kept, so TOOLBAR stored as "yes" reads as shown and is written back
        // as "yes" while still shown.
        if (isSystemKey(key))
            settings.systemTexts.insert(key.name, text);
    }
    parseRegistrations(settings);
}

QString storedText(const SettingKey& key, const Settings& settings) {
    const QString text = key.text(settings);
    if (!isSystemKey(key))
        return text;
    // A key never read has empty text here; for TOOLBAR that reads as shown, so an unchanged shown
    // bar is written as empty text.
    const QString read = settings.systemTexts.value(key.name);
    Settings asRead;
    key.read(asRead, read);
    // The recorded text is replayed through a fresh Settings and the two writer outputs compared:
    // SYS_SUB stored "03" stays "03" while the depth is 3, but becomes "5" once changed to 5.
    return key.text(asRead) == text ? read : text;
}

// This yields just four general keys, in save order: SYS_SYSTEM, SYS_STARTUP, SYS_TIMER and
// SYS_SUB.
QList<std::pair<QString, QString>> generalPageEntries(const Settings& settings) {
    QList<std::pair<QString, QString>> entries;
    for (const SettingKey& key : saveOrder())
        if (key.name == u"SYS_SUB" || key.name == u"SYS_STARTUP" || key.name == u"SYS_SYSTEM" ||
            key.name == u"SYS_TIMER")
            entries.append({key.name, storedText(key, settings)});
    return entries;
}

// Recording the written texts makes later storedText calls compare against what the file now
// holds.
void noteWritten(Settings& settings, const QList<std::pair<QString, QString>>& entries) {
    for (const auto& [name, text] : entries) settings.systemTexts.insert(name, text);
}

QByteArray renderSettingsFile(const Settings& settings) {
    // The rendering starts from nothing, so the result holds this one section with only the keys
    // of the save order.
    QStringList lines{u'[' + settingsSection() + u']'};
    for (const SettingKey& key : saveOrder()) {
        // A line break inside a value would make keys of its own; it cannot be stored as one.
        QString value = storedText(key, settings);
        // For example, "a\r\nb" becomes "a  b".
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        lines.append(key.name + u'=' + value);
    }
    return encodeLines(lines);
}

bool saveSettingsFile(const QString& path, const Settings& settings) {
    return writeFileAtomically(path, renderSettingsFile(settings));
}

}  // namespace kolvex
