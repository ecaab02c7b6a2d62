#include "settings/IniFile.h"

#include "platform/FileWriting.h"
#include "platform/NativeNames.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QHash>

#include <limits>
#include <optional>
#include <string>

namespace kolvex {
namespace {

std::optional<QString> sectionNameOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name folded as sameName compares it, code point by code point: two names are the same name
// exactly when their folded forms are equal, so that names can be looked up in a hash.
QString foldedName(const QString& name) {
    std::u32string folded;
    for (const uint c : name.toUcs4()) folded.push_back(QChar::toCaseFolded(char32_t(c)));
    return QString::fromUcs4(folded.data(), qsizetype(folded.size()));
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLineOf(const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || line.trimmed().startsWith(u';'))
        return std::nullopt;
    return KeyLine{line.left(eq).trimmed(), trimBlanks(line.mid(eq + 1))};
}

// The lines of a file, and where one section stands in them.
struct Profile {
    QStringList lines;
    bool fileExists = false;

    static Profile read(const QString& fileName) {
        Profile profile;
        if (QFile::exists(fileName)) {
            profile.fileExists = true;
            if (const auto text = readTextFile(fileName))
                profile.lines = splitLines(*text);
        }
        return profile;
    }

    bool write(const QString& fileName) const { return writeFileAtomically(fileName, encodeLines(lines)); }

    // Index of the header line of the first section of that name, or -1.
    qsizetype headerOf(const QString& section) const {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (const auto name = sectionNameOf(lines[i]); name && sameName(*name, section))
                return i;
        return -1;
    }

    // Index just past the last line of the section that starts at header.
    qsizetype endOf(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < lines.size() && !sectionNameOf(lines[i])) ++i;
        return i;
    }

    // The value of each key of the section under its folded name; of a key on several lines the
    // first line's, as keyLine finds it.
    QHash<QString, QString> values(const QString& section) const {
        QHash<QString, QString> found;
        const qsizetype header = headerOf(section);
        if (header < 0)
            return found;
        const qsizetype end = endOf(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (const auto entry = keyLineOf(lines[i])) {
                const QString name = foldedName(entry->key);
                if (!found.contains(name))
                    found.insert(name, entry->value);
            }
        }
        return found;
    }

    qsizetype keyLine(const QString& section, const QString& key) const {
        const qsizetype header = headerOf(section);
        if (header < 0)
            return -1;
        const qsizetype end = endOf(header);
        for (qsizetype i = header + 1; i < end; ++i)
            if (const auto entry = keyLineOf(lines[i]); entry && sameName(entry->key, key))
                return i;
        return -1;
    }
};

// The value as the bytes of the file that fit in the buffer. A character cut in half is left out
// whole: its first bytes alone would read as escapes that the value never held.
QString cutToReadBuffer(const QString& value) {
    QByteArray bytes = toLosslessUtf8(value);
    if (bytes.size() < IniFile::kReadBufferBytes)
        return value;
    bytes.truncate(IniFile::kReadBufferBytes - 1);
    QString cut = fromNativeName(bytes);
    while (!value.startsWith(cut)) cut.chop(1);
    return cut;
}

// What value gives for a key's value in the file.
QString valueRead(const QString& value, const QString& fallback) {
    const QString cut = cutToReadBuffer(value);
    return cut.isEmpty() ? fallback : cut;
}

}  // namespace

QString trimBlanks(const QString& value) {
    qsizetype first = 0;
    qsizetype end = value.size();
    while (first < end && value[first] == u' ') ++first;
    while (end > first && value[end - 1] == u' ') --end;
    return value.mid(first, end - first);
}

QString IniFile::value(const QString& key, const QString& fallback) const {
    const Profile profile = Profile::read(m_fileName);
    const qsizetype line = profile.keyLine(m_section, key);
    if (line < 0)
        return fallback;
    return valueRead(keyLineOf(profile.lines[line])->value, fallback);
}

QStringList IniFile::values(const QStringList& keys, const QString& fallback) const {
    const QHash<QString, QString> stored = Profile::read(m_fileName).values(m_section);
    QStringList read;
    read.reserve(keys.size());
    for (const QString& key : keys) {
        const auto found = stored.constFind(foldedName(key));
        read.append(found == stored.cend() ? fallback : valueRead(*found, fallback));
    }
    return read;
}

bool IniFile::setValue(const QString& key, const QString& newValue) {
    return setValues({{key, newValue}});
}

bool IniFile::setValues(const QList<std::pair<QString, QString>>& entries) {
    if (m_fileName.isEmpty() || m_section.isEmpty())
        return false;
    for (const auto& [key, value] : entries)
        if (key.trimmed().isEmpty())
            return false;
    Profile profile = Profile::read(m_fileName);
    for (const auto& [key, value] : entries) {
        const QString entry = key + u'=' + value;
        const qsizetype existing = profile.keyLine(m_section, key);
        if (existing >= 0) {
            profile.lines[existing] = entry;
            continue;
        }
        const qsizetype header = profile.headerOf(m_section);
        if (header < 0) {
            profile.lines.append(u'[' + m_section + u']');
            profile.lines.append(entry);
        } else {
            qsizetype at = profile.endOf(header);
            while (at > header + 1 && profile.lines[at - 1].trimmed().isEmpty())
                --at;  // after the section's last entry, before blank lines
            profile.lines.insert(at, entry);
        }
    }
    return profile.write(m_fileName);
}

int IniFile::integer(const QString& key, int fallback) const {
    const Profile profile = Profile::read(m_fileName);
    const qsizetype line = profile.keyLine(m_section, key);
    if (line < 0)
        return fallback;
    // Like the profile service: the leading decimal digits, 0 when there are none.
    const QString value = keyLineOf(profile.lines[line])->value;
    qsizetype i = 0;
    const bool negative = value.startsWith(u'-');
    if (negative || value.startsWith(u'+'))
        i = 1;
    qint64 number = 0;
    for (; i < value.size() && value[i].isDigit() && value[i].unicode() < 128; ++i) {
        number = number * 10 + (value[i].unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            number = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -number : number);
}

void IniFile::removeKey(const QString& key) {
    Profile profile = Profile::read(m_fileName);
    const qsizetype line = profile.keyLine(m_section, key);
    if (line < 0)
        return;
    profile.lines.removeAt(line);
    profile.write(m_fileName);
}

void IniFile::removeSection(QString& sectionName) {
    if (sectionName.isEmpty())
        sectionName = m_section;
    Profile profile = Profile::read(m_fileName);
    const qsizetype header = profile.headerOf(sectionName);
    if (header < 0)
        return;
    profile.lines.remove(header, profile.endOf(header) - header);
    profile.write(m_fileName);
}

int IniFile::sectionEntries(QStringList& entries) const {
    entries.clear();
    const Profile profile = Profile::read(m_fileName);
    const qsizetype header = profile.headerOf(m_section);
    if (header < 0)
        return 0;
    const qsizetype end = profile.endOf(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (const auto entry = keyLineOf(profile.lines[i]))
            entries.append(entry->key + u'=' + entry->value);
    return static_cast<int>(entries.size());
}

int IniFile::sectionNames(QStringList& sectionName) const {
    sectionName.clear();
    const Profile profile = Profile::read(m_fileName);
    for (const QString& line : profile.lines)
        if (const auto name = sectionNameOf(line); name && !name->isEmpty())
            sectionName.append(*name);
    return static_cast<int>(sectionName.size());
}

}  // namespace kolvex
