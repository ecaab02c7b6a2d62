#pragma once

#include <QString>

namespace kolvex {

// The per-user autostart entry of the XDG Autostart scheme: a desktop entry file in
// $XDG_CONFIG_HOME/autostart/ (or ~/.config/autostart/) that starts the program at log-on.
class AutostartEntry {
public:
    // `linkName` names the file (".desktop" is appended); `displayName` is the entry's Name.
    AutostartEntry(QString linkName, QString displayName);

    // Where the entry lives under the current environment.
    static QString autostartFolder();
    QString filePath() const;

    // Writes (or rewrites) the entry so that it starts `executable`, an absolute path: with the
    // command of the program's installed launcher when there is one, else by that path. The
    // entry shows the program's icon from the icon theme.
    // False when the path cannot be expressed or the file cannot be written.
    bool create(const QString& executable) const;
    // Deletes the entry; a missing entry is not an error.
    bool remove() const;

    // The Exec value that runs exactly this file, quoted and escaped so that no character of
    // the path is taken as a field code, an argument separator or an escape.
    static QString execLine(const QString& executable);

private:
    QString m_linkName;
    QString m_displayName;
};

}  // namespace kolvex
