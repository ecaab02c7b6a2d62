#include "platform/NativeNames.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace kolvex {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + a byte of 0x80..0xFF
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isEscape(char16_t c) {
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

// The length of the valid UTF-8 sequence at `at` (shortest form, no surrogates, at most
// U+10FFFF) and its code point; 0 when the bytes there are no such sequence.
int validSequence(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // shorter forms
        high = lead == 0xED ? 0x9F : 0xBF;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(at + i)))
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    return length;
}

// The bytes of a text: UTF-8, and each escape as the byte it stands for. `stray` tells whether the
// text holds what no name reads as: a NUL, or a lone surrogate that stands for no byte (written
// as U+FFFD). `escaped` tells whether it holds an escape.
struct TextBytes {
    QByteArray bytes;
    bool escaped = false;
    bool stray = false;
};

TextBytes bytesOf(QStringView text) {
    TextBytes result;
    result.bytes = QByteArray(3 * text.size(), Qt::Uninitialized);  // no UTF-16 unit gives more than three bytes
    char* out = result.bytes.data();
    const char* const begin = out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {  // most names are ASCII
            *out++ = char(c);
            result.stray = result.stray || c == 0;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out = putUtf8(out, QChar::surrogateToUcs4(c, text[++i].unicode()));
        } else if (isEscape(c)) {
            *out++ = char(c - kEscapeBase);
            result.escaped = true;
        } else if (QChar::isSurrogate(c)) {
            out = putUtf8(out, kReplacement);
            result.stray = true;
        } else {
            out = putUtf8(out, c);
        }
    }
    result.bytes.truncate(out - begin);
    return result;
}

// Copies a text of ASCII units other than NUL unit for unit, the common case, in one pass that
// also checks it: false when a unit is not such, and then `out` holds nothing of use.
template <typename From, typename To>
bool copyPlainAscii(const From* units, qsizetype size, To* out) {
    unsigned high = 0;
    unsigned low = 0xFFFF;  // an OR and a minimum, which the compiler turns into vector code
    for (qsizetype i = 0; i < size; ++i) {
        high |= unsigned(units[i]);
        low = std::min(low, unsigned(units[i]));
        out[i] = To(units[i]);
    }
    return high < 0x80 && (size == 0 || low > 0);
}

}  // namespace

// Both conversions write into a buffer sized for the longest result and cut it to size once:
// names are converted for every entry of every folder walked.
QString fromNativeName(QByteArrayView bytes) {
    QString text;
    readNativeName(bytes, text);
    return text;
}

void readNativeName(QByteArrayView bytes, QString& text) {
    text.resize(bytes.size());  // no byte gives more than one UTF-16 unit
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (copyPlainAscii(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out))
        return;
    const char16_t* const begin = out;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            *out++ = lead;
            ++i;
            continue;
        }
        char32_t codePoint = 0;
        const int length = validSequence(bytes, i, codePoint);
        if (length == 0) {
            // This byte alone; decoding goes on at the next one.
            *out++ = char16_t(kEscapeBase + lead);
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(codePoint)) {
            *out++ = QChar::highSurrogate(codePoint);
            *out++ = QChar::lowSurrogate(codePoint);
        } else {
            *out++ = char16_t(codePoint);
        }
        i += length;
    }
    text.truncate(out - begin);
}

QByteArray toNativeName(QStringView text) {
    QByteArray ascii(text.size(), Qt::Uninitialized);
    if (copyPlainAscii(text.utf16(), text.size(), ascii.data()))
        return ascii;
    const TextBytes name = bytesOf(text);
    if (name.stray)
        return {};
    // Escaped bytes that join into valid UTF-8 (U+DCC3 U+DCA9 gives the bytes of "é") would name
    // the file that reads as other text: only a text that reads back as itself names a file.
    if (name.escaped && fromNativeName(name.bytes) != text)
        return {};
    return name.bytes;
}

NativeName::NativeName(QStringView text) {
    if (text.size() < qsizetype(sizeof m_inline) && copyPlainAscii(text.utf16(), text.size(), m_inline)) {
        m_inline[text.size()] = 0;
        m_size = text.size();
        return;
    }
    m_other = toNativeName(text);
    m_data = m_other.constData();
    m_size = m_other.size();
}

QByteArray toLosslessUtf8(QStringView text) {
    return bytesOf(text).bytes;
}

QString readableName(const QString& text) {
    QString readable = text;  // shares the text's characters until one has to change
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;  // a pair: one character beyond U+FFFF
        else if (QChar::isSurrogate(c))
            readable[i] = QChar(kReplacement);
    }
    return readable;
}

}  // namespace kolvex
