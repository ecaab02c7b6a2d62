#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kolvex {

// File names on Linux are bytes, not text. A name that is valid UTF-8 reads as that text; each
// byte that is not part of a valid UTF-8 sequence reads as one lone surrogate U+DC80..U+DCFF.
// So every name reads as a text of its own, and that text writes back as the very same bytes:
// two names never read alike, and a file is never reached through a name that stands for another.
QString fromNativeName(QByteArrayView bytes);
// The same into `text`, which keeps its room when no one else shares it.
void readNativeName(QByteArrayView bytes, QString& text);

// The bytes a text read by fromNativeName came from. A text that no name reads as (it holds a
// NUL, or a surrogate that neither pairs nor stands for a byte) gives an empty array, which names
// no file, so the system call fails instead of reaching another file.
QByteArray toNativeName(QStringView text);

// The bytes of any text, as for a text file: UTF-8, with each escape U+DC80..U+DCFF written as
// the byte it stands for, so that a text read by fromNativeName writes back as the very same
// bytes. Any other lone surrogate is written as U+FFFD.
QByteArray toLosslessUtf8(QStringView text);

// A name's bytes for one system call, as toNativeName gives them, held in the object itself for a
// name of ASCII (most are) so that a call by name allocates nothing.
class NativeName {
public:
    explicit NativeName(QStringView text);
    NativeName(const NativeName&) = delete;
    NativeName& operator=(const NativeName&) = delete;

    bool isEmpty() const { return m_size == 0; }
    const char* constData() const { return m_data; }
    QByteArray bytes() const { return QByteArray(m_data, m_size); }

private:
    char m_inline[256];
    QByteArray m_other;  // a name of other units
    const char* m_data = m_inline;
    qsizetype m_size = 0;
};

// The text to show, or to write into a text file: every lone surrogate becomes U+FFFD.
QString readableName(const QString& text);

}  // namespace kolvex
