#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class QHeaderView;
class QSplitter;
class QWidget;

namespace kolvex {

// Where the windows' state is kept across starts: `$XDG_STATE_HOME/kolvex/window-state.json`,
// or `~/.local/state/kolvex/` without that variable. It is no setting and stays out of the
// settings file.
QString windowStateFilePath();

// One window's remembered state (size and place, splitter, column widths, ...) as one section
// of the state file. A missing or damaged file, section or value reads as nothing, and the
// window keeps its defaults.
class WindowState {
public:
    // The section `window` as the file holds it now.
    static WindowState read(const QString& window, const QString& path = windowStateFilePath());
    // Puts the section into the file, keeping the other windows' sections; written to a new file
    // that replaces the old one only when whole.
    bool write() const;

    void keepGeometry(const QWidget& window);
    bool restoreGeometry(QWidget& window) const;
    void keepSplitter(const QSplitter& splitter);
    bool restoreSplitter(QSplitter& splitter) const;
    // The widths of a list's columns, under the list's name. Restored only when the list has as
    // many columns as were kept.
    void keepColumns(const QString& list, const QHeaderView& header);
    bool restoreColumns(const QString& list, QHeaderView& header) const;
    void keepNumbers(const QString& key, const QList<int>& numbers);
    QList<int> numbers(const QString& key) const;

private:
    WindowState(QString path, QString window, QJsonObject values);

    QString m_path;
    QString m_window;
    QJsonObject m_values;
};

}  // namespace kolvex
