/*
 * Reads a word list's bytes into editable text while recording the encoding, the line end and
 * whether a line end follows the last line. bytesFor() then writes edited text back in that same
 * form. Detection and writing share the Shift_JIS codec name and the mark bytes.
 */
#include "ui/main/ListFileText.h"

#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace kolvex {

namespace {

const QByteArray kMark("\xEF\xBB\xBF", 3);
const char* const kShiftJis = "Shift_JIS";

bool isUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);  // decodes only when taken as a string
    return !utf8.hasError();
}

// The reading falls back to Shift_JIS where this says so, and only there.
bool isShiftJis(QByteArrayView bytes) {
    QStringDecoder shiftJis(kShiftJis);
    if (!shiftJis.isValid())
        return false;
    // As in isUtf8, converting to QString forces the decoding, so hasError covers the whole input.
    // A missing Shift_JIS codec means the answer is always no.
    const QString decoded = shiftJis.decode(bytes);
    return !shiftJis.hasError();
}

}  // namespace

ListFileText ListFileText::fromBytes(const QByteArray& bytes) {
    ListFileText list;
    list.m_text = splitLines(decodeText(bytes)).join(u'\n');
    // The mark wins. Otherwise Shift_JIS is chosen only for bytes that are not valid UTF-8 yet
    // decode as Shift_JIS, so plain ASCII stays UTF-8.
    if (bytes.startsWith(kMark))
        list.m_encoding = Encoding::Utf8WithMark;
    else if (!isUtf8(bytes) && isShiftJis(bytes))
        list.m_encoding = Encoding::ShiftJis;
    if (bytes.isEmpty())
        return list;
    // LF is chosen only when no CR LF appears at all, so a mixed file, or one without any line
    // end, keeps CR LF. For example, "a\nb" gives LF with no final line end.
    if (bytes.contains('\n') && !bytes.contains("\r\n"))
        list.m_lineEnd = "\n";
    list.m_endsWithLineEnd = bytes.endsWith('\n');
    return list;
}

std::optional<ListFileText> ListFileText::read(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes ? std::optional<ListFileText>(fromBytes(*bytes)) : std::nullopt;
}

std::optional<QByteArray> ListFileText::bytesFor(const QString& edited) const {
    const QStringList lines = splitLines(edited);
    QString joined = lines.join(QString::fromLatin1(m_lineEnd));
    // An empty edit is written with no line end at all, even if the file had one after its last
    // line.
    if (!lines.isEmpty() && m_endsWithLineEnd)
        joined += QString::fromLatin1(m_lineEnd);
    switch (m_encoding) {
        case Encoding::ShiftJis: {
            QStringEncoder shiftJis(kShiftJis);
            const QByteArray bytes = shiftJis.encode(joined);
            // A character Shift_JIS has no code for would come back as another one.
            QStringDecoder back(kShiftJis);
            // Only this branch can fail, and it fails before any bytes are returned.
            if (shiftJis.hasError() || QString(back.decode(bytes)) != joined)
                return std::nullopt;
            return bytes;
        }
        case Encoding::Utf8WithMark:
            return kMark + encodeText(joined);
        case Encoding::Utf8:
            break;
    }
    return encodeText(joined);
}

}  // namespace kolvex
