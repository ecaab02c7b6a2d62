#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolvex {

// A word list (Type.txt, Del.txt: one entry a line) as Kolvex's own editor shows it, written
// back in the form the file had: UTF-8 with or without its mark, or Shift_JIS (CP932), and
// CR LF or LF line ends, with or without one after the last line. A new, empty list takes the
// form Kolvex writes its files in: UTF-8 and CR LF after every line.
class ListFileText {
public:
    static ListFileText fromBytes(const QByteArray& bytes);
    // Nothing when the file cannot be read.
    static std::optional<ListFileText> read(const QString& path);

    // The lines, joined by "\n".
    const QString& text() const { return m_text; }
    // The edited text in the file's form; nothing when a character cannot be written in the
    // file's encoding.
    std::optional<QByteArray> bytesFor(const QString& edited) const;

private:
    enum class Encoding { Utf8, Utf8WithMark, ShiftJis };

    QString m_text;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_lineEnd = "\r\n";
    bool m_endsWithLineEnd = true;
};

}  // namespace kolvex
