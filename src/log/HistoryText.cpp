#include "log/HistoryText.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace kolvex {
namespace {

constexpr char kLineEnd[] = "\r\n";

// UTF-8 as QString::toUtf8 makes it (an unpaired surrogate becomes "?"), written in place.
char* appendUtf8(char* out, QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (!QChar::isSurrogate(unit))
            out = putUtf8(out, unit);
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out = putUtf8(out, QChar::surrogateToUcs4(unit, text[++i].unicode()));
        else
            *out++ = '?';
    }
    return out;
}

// The history text in one buffer sized once for the worst case (three bytes of UTF-8 for each
// UTF-16 unit of the cells), filled in place and cut to what was written.
class HistoryText {
public:
    HistoryText(qsizetype count, const RowAt& rowAt, bool withHeader) {
        constexpr qsizetype kBytesAroundRow = 1 + 3 * kHistoryIndent + 5 * 2;  // blank, indents, line ends
        qsizetype units = withHeader ? historyHeader().size() : 0;
        for (qsizetype i = 0; i < count; ++i) {
            const ResultRow& row = rowAt(i);
            units += row.time.size() + row.name.size() + row.result.size() + row.info.size() + row.path.size();
        }
        m_bytes = QByteArray(3 * units + 2 + count * kBytesAroundRow, Qt::Uninitialized);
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
        if (row.name.isEmpty() && row.time.size() < kHistoryTimeWidth)
            return line(0, row.time);
        append(row.time);
        line(1, row.name);
    }

    // The text, in a block of its own size: a piece may be kept for long.
    QByteArray take() {
        m_bytes.truncate(m_end - m_bytes.constData());
        m_bytes.squeeze();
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

}  // namespace

QString historyHeader() {
    return QStringLiteral("Kolvex ver 1.2");
}

QByteArray renderHistoryText(qsizetype count, const RowAt& rowAt, bool withHeader) {
    HistoryText text(count, rowAt, withHeader);
    if (withHeader)
        text.line(0, historyHeader());
    for (qsizetype i = 0; i < count; ++i) {
        const ResultRow& row = rowAt(i);
        text.firstLine(row);
        text.line(kHistoryIndent, row.result);
        text.line(kHistoryIndent, row.info);
        text.line(kHistoryIndent, row.path);
        text.line(0, {});
    }
    return text.take();
}

}  // namespace kolvex
