/*
 * Turns rows into the history file's text and back. Writing renders every row after the header and
 * replaces the file atomically. Reading splits the text into lines and picks the five-line layout
 * when the first line starts with "Kolvex", otherwise the one-line layout; both keep the rows read
 * before the first damaged record. The remaining functions derive names: the base name of a path,
 * and the yyyyMMdd.log name of a day's file.
 */
#include "log/HistoryFile.h"

#include "log/HistoryText.h"
#include "platform/FileWriting.h"
#include "platform/TextCodec.h"

namespace kolvex {
namespace {

const QString kDayFormat = QStringLiteral("yyyyMMdd");
const QString kHistorySuffix = QStringLiteral(".log");

HistoryReading parseCurrentLayout(const QStringList& lines) {
    HistoryReading reading;
    for (qsizetype at = 1; at < lines.size(); at += 5) {
        if (at + 5 > lines.size()) {
            reading.failure = FailureKind::InputPastEnd;  // the file ends inside a record
            break;
        }
        const QString& first = lines.at(at);
        // The name starts after the 19-character time and its blank, and the fifth line, the empty
        // one, is not read.
        reading.rows.append({first.left(kHistoryTimeWidth), first.mid(kHistoryIndent),
                             lines.at(at + 1).mid(kHistoryIndent), lines.at(at + 2).mid(kHistoryIndent),
                             lines.at(at + 3).mid(kHistoryIndent)});
    }
    return reading;
}

// Older files: time in characters 1-20, name 20-34, result 35-84, path 85-339, all trimmed; the
// info cell is the last part of the path.
HistoryReading parseOlderLayout(const QStringList& lines) {
    constexpr int kPathStart = 84;
    HistoryReading reading;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QString& line = lines.at(at);
        const QString path = line.mid(kPathStart, 255).trimmed();
        if (path.isEmpty()) {
            reading.failure = FailureKind::InvalidArgument;  // a line without a path
            break;
        }
        // With neither separator both searches give -1, so cut is -1 and the whole path becomes
        // the info cell.
        const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
        reading.rows.append(
            {line.left(20).trimmed(), line.mid(19, 15).trimmed(), line.mid(34, 50).trimmed(), path.mid(cut + 1), path});
    }
    return reading;
}

}  // namespace

QByteArray renderHistory(const QList<ResultRow>& rows) {
    return renderHistoryText(
        rows.size(), [&rows](qsizetype i) -> const ResultRow& { return rows[i]; }, true);
}

bool writeHistory(const QString& path, const QList<ResultRow>& rows) {
    return writeFileAtomically(path, renderHistory(rows));
}

HistoryReading parseHistory(const QString& text) {
    const QStringList lines = splitLines(text);
    if (lines.isEmpty())
        return {{}, FailureKind::InputPastEnd};  // not even the first line
    if (lines.first().startsWith(QStringLiteral("Kolvex")))
        return parseCurrentLayout(lines);
    return parseOlderLayout(lines);
}

HistoryReading readHistory(const QString& path) {
    const std::optional<QString> text = readTextFile(path);
    if (!text)
        return {{}, FailureKind::FileNotFound};
    return parseHistory(*text);
}

QString historyBaseName(const QString& path) {
    // Only / counts as a separator, and the first dot ends the name: /data/report.old.log gives
    // report.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString last = path.mid(slash + 1);
    const qsizetype dot = last.indexOf(u'.');
    return dot < 0 ? last : last.left(dot);
}

QString dailyHistoryFileName(const QDate& day) {
    return day.toString(kDayFormat) + kHistorySuffix;
}

bool isDailyHistoryFileName(const QString& name) {
    if (!name.endsWith(kHistorySuffix))
        return false;
    const QString day = name.chopped(kHistorySuffix.size());
    // The round trip refuses what fromString would still take, such as blanks or a sign.
    const QDate date = QDate::fromString(day, kDayFormat);
    return date.isValid() && date.toString(kDayFormat) == day;
}

}  // namespace kolvex
