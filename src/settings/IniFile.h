#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kolvex {

// Removes blanks (U+0020) at both ends of a value, never a TAB: a leading or trailing TAB is an
// empty first or last element of a TAB-joined list.
QString trimBlanks(const QString& value);

// The settings store: INI profile semantics on one file. Section and key names are compared
// without letter case, values are trimmed of blanks, an existing key keeps its place and a new key is
// appended at the end of its section; the file and the section are created when missing.
// Every call reads the file afresh and every change rewrites it through a temporary file.
class IniFile {
public:
    // Values are read back through a buffer of this many bytes, terminating zero included.
    static constexpr int kReadBufferBytes = 32767;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    QString section() const { return m_section; }
    void setSection(const QString& section) { m_section = section; }

    QString value(const QString& key, const QString& fallback) const;
    // The values of several keys, each as value(key, fallback) gives it, from one reading of
    // the file: start-up reads every key at once.
    QStringList values(const QStringList& keys, const QString& fallback) const;
    bool setValue(const QString& key, const QString& newValue);
    // Sets several keys of the section, each as setValue would one after the other, and writes
    // the file once: all of them change or, when the file cannot be written, none.
    bool setValues(const QList<std::pair<QString, QString>>& entries);
    int integer(const QString& key, int fallback) const;
    void removeKey(const QString& key);
    void removeSection(QString& sectionName);
    int sectionEntries(QStringList& entries) const;
    int sectionNames(QStringList& sectionName) const;

private:
    QString m_fileName;
    QString m_section;
};

}  // namespace kolvex
