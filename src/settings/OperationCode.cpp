/*
 * Maps each operation code to its two-letter text, back from that text, and to a display name. The
 * display name is the source text, which is marked for translation and then looked up in the
 * "Operations" context at run time.
 */
#include "settings/OperationCode.h"

#include "platform/Translation.h"

namespace kolvex {

// The switch names every enumerator, so the empty result after it comes only from a value outside
// the enum.
QString codeText(OperationCode code) {
    switch (code) {
        case OperationCode::WF:
            return QStringLiteral("WF");
        case OperationCode::FF:
            return QStringLiteral("FF");
        case OperationCode::EM:
            return QStringLiteral("EM");
        case OperationCode::EX:
            return QStringLiteral("EX");
        case OperationCode::BL:
            return QStringLiteral("BL");
        case OperationCode::SZ:
            return QStringLiteral("SZ");
        case OperationCode::TR:
            return QStringLiteral("TR");
        case OperationCode::PK:
            return QStringLiteral("PK");
        case OperationCode::CM:
            return QStringLiteral("CM");
    }
    return {};
}

// This is an exact, case-sensitive match of the text against codeText of each code in declaration
// order, so "TR" gives OperationCode::TR while "tr" or " TR" give nullopt.
std::optional<OperationCode> codeFromText(const QString& text) {
    for (OperationCode code : kAllOperationCodes)
        if (codeText(code) == text)
            return code;
    return std::nullopt;
}

// QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged, so the pointer
// returned is to a string literal that the caller may keep.
const char* operationSourceName(OperationCode code) {
    switch (code) {
        case OperationCode::WF:
            return QT_TRANSLATE_NOOP("Operations", "重複ファイル削除");
        case OperationCode::FF:
            return QT_TRANSLATE_NOOP("Operations", "同一フォルダ⇔ファイル名削除");
        case OperationCode::EM:
            return QT_TRANSLATE_NOOP("Operations", "空フォルダ削除");
        case OperationCode::EX:
            return QT_TRANSLATE_NOOP("Operations", "登録外拡張子ファイル削除");
        case OperationCode::BL:
            return QT_TRANSLATE_NOOP("Operations", "ブラックリストファイル削除");
        case OperationCode::SZ:
            return QT_TRANSLATE_NOOP("Operations", "指定サイズファイル削除");
        case OperationCode::TR:
            return QT_TRANSLATE_NOOP("Operations", "ファイル転送");
        case OperationCode::PK:
            return QT_TRANSLATE_NOOP("Operations", "一括削除");
        case OperationCode::CM:
            return QT_TRANSLATE_NOOP("Operations", "共通フォルダ");
    }
    return "";
}

// With no translation installed for the context, translate returns the source text itself.
QString operationName(OperationCode code) {
    return QCoreApplication::translate("Operations", operationSourceName(code));
}

}  // namespace kolvex
