#include "log/HistoryFile.h"

#include "platform/FileWriting.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace kolvex {
namespace {

constexpr int kIndent = 20;  // result, info and path start at character 21
constexpr int kTimeWidth = 19;
constexpr char kLineEnd[] = "\r\n";

// UTF-8 as QString::toUtf8 makes it (an unpaired surrogate becomes "?"), written in place.
char* appendUtf8(char* out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i].unicode();
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xC0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3F));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = char(0xE0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(char16_t(unit), text[++i].unicode());
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else {
            *out++ = '?';
        }
    }
    return out;
}

// The history text in one buffer sized once for the worst case (three bytes of UTF-8 for each
// UTF-16 unit of the cells), filled in place and cut to what was written.
class HistoryText {
public:
    explicit HistoryText(const QList<ResultRow>& rows) {
        constexpr qsizetype kBytesAroundRow = 1 + 3 * kIndent + 5 * 2;  // blank, indents, line ends
        qsizetype units = historyHeader().size();
        for (const ResultRow& row : rows)
            units += row.time.size() + row.name.size() + row.result.size() + row.info.size() + row.path.size();
        m_bytes = QByteArray(3 * units + 2 + rows.size() * kBytesAroundRow, Qt::Uninitialized);
        m_end = m_bytes.data();
    }

    // A run of blanks, the cell, the line end.
    void line(int blanks, QStringView cell) {
        m_end = std::fill_n(m_end, blanks, ' ');
        append(cell);
        m_end = std::copy_n(kLineEnd, 2, m_end);
    }

    // Time, blank, name. A row read from a line that ended inside its time (a detail row's three
    // blanks) has no name: the line is written back as it was, without the blank.
    void firstLine(const ResultRow& row) {
        if (row.name.isEmpty() && row.time.size() < kTimeWidth)
            return line(0, row.time);
        append(row.time);
        line(1, row.name);
    }

    QByteArray take() {
        m_bytes.truncate(m_end - m_bytes.constData());
        return std::move(m_bytes);
    }

private:
    // A line break inside a cell (file names may hold one) would shift every later record: it
    // is written as a blank.
    void append(QStringView cell) {
        qsizetype from = 0;
        for (qsizetype at = 0; at < cell.size(); ++at) {
            if (cell[at] != u'\r' && cell[at] != u'\n')
                continue;
            m_end = appendUtf8(m_end, cell.sliced(from, at - from));
            *m_end++ = ' ';
            from = at + 1;
        }
        m_end = appendUtf8(m_end, cell.sliced(from));
    }

    QByteArray m_bytes;
    char* m_end = nullptr;
};

HistoryReading parseCurrentLayout(const QStringList& lines) {
    HistoryReading reading;
    for (qsizetype at = 1; at < lines.size(); at += 5) {
        if (at + 5 > lines.size()) {
            reading.failure = FailureKind::InputPastEnd;  // the file ends inside a record
            break;
        }
        const QString& first = lines.at(at);
        reading.rows.append({first.left(kTimeWidth), first.mid(kIndent), lines.at(at + 1).mid(kIndent),
                             lines.at(at + 2).mid(kIndent), lines.at(at + 3).mid(kIndent)});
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
        const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
        reading.rows.append({line.left(20).trimmed(), line.mid(19, 15).trimmed(), line.mid(34, 50).trimmed(),
                             path.mid(cut + 1), path});
    }
    return reading;
}

}  // namespace

QString historyHeader() { return QStringLiteral("Kolvex ver 1.2"); }

QByteArray renderHistory(const QList<ResultRow>& rows) {
    HistoryText text(rows);
    text.line(0, historyHeader());
    for (const ResultRow& row : rows) {
        text.firstLine(row);
        text.line(kIndent, row.result);
        text.line(kIndent, row.info);
        text.line(kIndent, row.path);
        text.line(0, {});
    }
    return text.take();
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
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString last = path.mid(slash + 1);
    const qsizetype dot = last.indexOf(u'.');
    return dot < 0 ? last : last.left(dot);
}

}  // namespace kolvex
