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
class cIniFile {
public:
    // Values are read back through a buffer of this many bytes, terminating zero included.
    static constexpr int kReadBufferBytes = 32767;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString& strNewFileName) { m_fileName = strNewFileName; }
    QString Section() const { return m_section; }
    void setSection(const QString& strNewValue) { m_section = strNewValue; }

    QString GetString(const QString& strKey, const QString& strDefault) const;
    // The values of several keys, each as GetString(key, strDefault) gives it, from one reading of
    // the file: start-up reads every key at once.
    QStringList GetStrings(const QStringList& strKeys, const QString& strDefault) const;
    bool SetString(const QString& strKey, const QString& strValue);
    // Sets several keys of the section, each as SetString would one after the other, and writes
    // the file once: all of them change or, when the file cannot be written, none.
    bool SetStrings(const QList<std::pair<QString, QString>>& entries);
    int GetInteger(const QString& strKey, int lngDefault) const;
    void DeleteKeyName(const QString& strKey);
    void DeleteSection(QString& strSection);
    int EnumSectionString(QStringList& strSectionString) const;
    int FoldernumSection(QStringList& strSection) const;

private:
    QString m_fileName;
    QString m_section;
};

}  // namespace kolvex
