/*
 * Keeps each window's state as a JSON object under the window's name in one shared file, with byte
 * blobs stored as Base64 text and lists stored as number arrays. read loads one section, and the
 * keep calls change only the copy in memory. write reads the file again, replaces just this
 * section and writes the whole file anew, so sections that other windows wrote in the meantime
 * survive.
 */
#include "ui/common/WindowState.h"

#include "platform/FileWriting.h"
#include "platform/ProgramPlaces.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSplitter>
#include <QWidget>

namespace kolvex {

namespace {

constexpr int kWidestColumn = 10000;  // pixels; a wider one is taken for damage

QJsonObject fileContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();  // not an object: empty
}

QByteArray bytesOf(const QJsonValue& value) {
    // A missing or non-string value gives empty bytes, which the restore methods take as nothing
    // kept.
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QJsonValue textOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

QString windowStateFilePath() {
    return xdgFolder("XDG_STATE_HOME", u".local/state") + QStringLiteral("/kolvex/window-state.json");
}

WindowState::WindowState(QString path, QString window, QJsonObject values)
    : m_path(std::move(path)), m_window(std::move(window)), m_values(std::move(values)) {}

WindowState WindowState::read(const QString& window, const QString& path) {
    return WindowState(path, window, fileContents(path).value(window).toObject());
}

bool WindowState::write() const {
    QJsonObject contents = fileContents(m_path);
    // The insert replaces any earlier section of this name as a whole, so the file's copy becomes
    // exactly m_values.
    contents.insert(m_window, m_values);
    // Creates the state folder and its parents first; when that fails, nothing is written.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    return writeFileAtomically(m_path, QJsonDocument(contents).toJson());
}

void WindowState::keepGeometry(const QWidget& window) {
    m_values.insert(QStringLiteral("geometry"), textOf(window.saveGeometry()));
}

bool WindowState::restoreGeometry(QWidget& window) const {
    const QByteArray geometry = bytesOf(m_values.value(QStringLiteral("geometry")));
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void WindowState::keepSplitter(const QSplitter& splitter) {
    m_values.insert(QStringLiteral("splitter"), textOf(splitter.saveState()));
}

bool WindowState::restoreSplitter(QSplitter& splitter) const {
    const QByteArray state = bytesOf(m_values.value(QStringLiteral("splitter")));
    return !state.isEmpty() && splitter.restoreState(state);
}

void WindowState::keepColumns(const QString& list, const QHeaderView& header) {
    QList<int> widths;
    for (int column = 0; column < header.count(); ++column) widths.append(header.sectionSize(column));
    keepNumbers(QStringLiteral("columns/") + list, widths);
}

bool WindowState::restoreColumns(const QString& list, QHeaderView& header) const {
    const QList<int> widths = numbers(QStringLiteral("columns/") + list);
    // Every width is checked before any column is resized, so a damaged list leaves all columns
    // unchanged; for example, 3 kept widths on a 4-column header restore nothing.
    if (widths.size() != header.count())
        return false;
    for (const int width : widths)
        if (width <= 0 || width > kWidestColumn)
            return false;
    for (int column = 0; column < header.count(); ++column) header.resizeSection(column, widths[column]);
    return true;
}

void WindowState::keepNumbers(const QString& key, const QList<int>& numbers) {
    QJsonArray array;
    for (const int number : numbers) array.append(number);
    m_values.insert(key, array);
}

QList<int> WindowState::numbers(const QString& key) const {
    QList<int> numbers;
    // Entries that are not numbers are dropped, so the list can be shorter than the one kept; a
    // missing key gives an empty list.
    for (const QJsonValue& value : m_values.value(key).toArray())
        if (value.isDouble())
            numbers.append(value.toInt());
    return numbers;
}

}  // namespace kolvex
