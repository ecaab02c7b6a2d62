#include "platform/TextCodec.h"

#include "platform/NativeNames.h"

#include <QFile>
#include <QStringDecoder>

namespace kolvex {

QString decodeText(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    const bool marked = bytes.startsWith(bom);
    const QByteArrayView body = marked ? QByteArrayView(bytes).sliced(bom.size()) : QByteArrayView(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    if (!marked) {
        QStringDecoder shiftJis("Shift_JIS");
        if (shiftJis.isValid()) {
            text = shiftJis.decode(body);
            if (!shiftJis.hasError())
                return text;
        }
    }
    // Neither: the bytes that are not valid UTF-8 read as escapes, as in file names, and encodeText
    // writes them back as those bytes. A stray byte costs neither the rest of the file its reading
    // nor itself its place when the file is written back.
    return fromNativeName(body);
}

QByteArray encodeText(const QString& text) {
    return toLosslessUtf8(text);
}

QStringList splitLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encodeText(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> readTextFile(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes ? std::optional<QString>(decodeText(*bytes)) : std::nullopt;
}

}  // namespace kolvex
