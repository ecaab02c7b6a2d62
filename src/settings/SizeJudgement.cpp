/*
 * Converts the comparison words of an SZ registration between the form the settings file keeps and
 * the form people read. Both directions go through one table of untranslated words, and text
 * outside the table passes through unchanged.
 */
#include "settings/SizeJudgement.h"

#include "platform/Translation.h"

namespace kolvex {
namespace {

// QT_TRANSLATE_NOOP only marks the words for extraction, so the array holds the untranslated
// words, which are the stored form.
constexpr const char* kWords[] = {QT_TRANSLATE_NOOP("Options", "以上"), QT_TRANSLATE_NOOP("Options", "同一"),
                                  QT_TRANSLATE_NOOP("Options", "以下")};

}  // namespace

QStringList storedJudgements() {
    QStringList words;
    for (const char* word : kWords) words.append(QString::fromUtf8(word));
    return words;
}

QString judgementText(const QString& stored) {
    for (const char* word : kWords)
        if (stored == QString::fromUtf8(word))
            return QCoreApplication::translate("Options", word);
    return stored;
}

// A shown word maps back only when it equals the translation in the currently installed language
// exactly.
QString storedJudgement(const QString& shown) {
    for (const char* word : kWords)
        if (shown == QCoreApplication::translate("Options", word))
            return QString::fromUtf8(word);
    return shown;
}

}  // namespace kolvex
