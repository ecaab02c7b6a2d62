#include "platform/Autostart.h"

#include "platform/FileWriting.h"
#include "platform/ProgramPlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kolvex {
namespace {

// A desktop entry value is one line; values of type string escape backslashes, and nothing
// else in the entry may break it over lines.
bool fitsOnOneLine(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QChar(0));
}

QString escapedString(const QString& text) {
    QString result = text;
    result.replace(u'\\', QStringLiteral("\\\\"));
    return result;
}

}  // namespace

AutostartEntry::AutostartEntry(QString linkName, QString displayName)
    : m_linkName(std::move(linkName)), m_displayName(std::move(displayName)) {}

QString AutostartEntry::autostartFolder() {
    return xdgFolder("XDG_CONFIG_HOME", u".config") + QStringLiteral("/autostart");
}

QString AutostartEntry::filePath() const {
    return autostartFolder() + u'/' + m_linkName + QStringLiteral(".desktop");
}

QString AutostartEntry::execLine(const QString& executable) {
    // Inside double quotes the characters '"', '`', '$' and '\' are escaped with a backslash;
    // '%' starts a field code and is doubled. The string escaping of the value comes on top.
    QString quoted;
    for (QChar c : executable) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return escapedString(u'"' + quoted + u'"');
}

bool AutostartEntry::create(const QString& executable) const {
    if (!QDir::isAbsolutePath(executable) || !fitsOnOneLine(executable) || !fitsOnOneLine(m_displayName) ||
        m_linkName.contains(u'/') || !fitsOnOneLine(m_linkName))
        return false;
    if (!QDir().mkpath(autostartFolder()))
        return false;
    // An installed program starts the way its menu launcher does; a copied one by its own path.
    const QString installed = installedLauncherCommand(QFileInfo(executable).absolutePath());
    const QString command = installed.isEmpty() ? execLine(executable) : installed;
    // TryExec lets the desktop skip the entry once the program is gone (a removed package).
    const QString text = QStringLiteral("[Desktop Entry]\n") + QStringLiteral("Type=Application\n") +
                         QStringLiteral("Name=") + escapedString(m_displayName) + u'\n' + QStringLiteral("Exec=") +
                         command + u'\n' + QStringLiteral("TryExec=") + escapedString(executable) + u'\n' +
                         QStringLiteral("Icon=") + applicationId() + u'\n' + QStringLiteral("Terminal=false\n") +
                         QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return writeFileAtomically(filePath(), text.toUtf8());
}

bool AutostartEntry::remove() const {
    QFile file(filePath());
    return !file.exists() || file.remove();
}

}  // namespace kolvex
