/*
 * Maps each FailureKind to a Failure that carries the kind's enum value as its number and a
 * description translated in the "Errors" context. KolvexError builds its Failure through this, so
 * thrown and logged failures share the same text.
 */
#include "platform/Failure.h"

#include "platform/Translation.h"

namespace kolvex {

Failure failureOf(FailureKind kind) {
    // The number is the enumerator's value; for example, FailureKind::FileNotFound gives 53, so
    // log lines keep fixed numbers.
    const int number = static_cast<int>(kind);
    switch (kind) {
        case FailureKind::InvalidArgument:
            // The source text is the lookup key; translate returns it unchanged when no installed
            // translator covers the "Errors" context.
            return {number, QCoreApplication::translate("Errors", "プロシージャの呼び出し、または引数が不正です。")};
        case FailureKind::Overflow:
            return {number, QCoreApplication::translate("Errors", "オーバーフローしました。")};
        case FailureKind::OutOfRange:
            return {number, QCoreApplication::translate("Errors", "インデックスが有効範囲にありません。")};
        case FailureKind::TypeMismatch:
            return {number, QCoreApplication::translate("Errors", "型が一致しません。")};
        case FailureKind::FileNotFound:
            return {number, QCoreApplication::translate("Errors", "ファイルが見つかりません。")};
        case FailureKind::DeviceIo:
            return {number, QCoreApplication::translate("Errors", "デバイス I/O エラーです。")};
        case FailureKind::InputPastEnd:
            return {number, QCoreApplication::translate("Errors", "ファイルにこれ以上データがありません。")};
        case FailureKind::PermissionDenied:
            return {number, QCoreApplication::translate("Errors", "書き込みできません。")};
        case FailureKind::PathAccess:
            return {number, QCoreApplication::translate("Errors", "パス名が無効です。")};
        case FailureKind::PathNotFound:
            return {number, QCoreApplication::translate("Errors", "パスが見つかりません。")};
        case FailureKind::Internal:
            return {number, QCoreApplication::translate("Errors", "内部エラーです。")};
    }
    // Reached only for an integer cast to FailureKind that matches no enumerator; it keeps its
    // number but gets an empty description.
    return {number, QString()};
}

}  // namespace kolvex
