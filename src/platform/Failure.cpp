#include "platform/Failure.h"

namespace kolvex {

Failure failureOf(FailureKind kind) {
    const int number = static_cast<int>(kind);
    switch (kind) {
        case FailureKind::InvalidArgument:
            return {number, QStringLiteral("プロシージャの呼び出し、または引数が不正です。")};
        case FailureKind::Overflow:
            return {number, QStringLiteral("オーバーフローしました。")};
        case FailureKind::OutOfRange:
            return {number, QStringLiteral("インデックスが有効範囲にありません。")};
        case FailureKind::TypeMismatch:
            return {number, QStringLiteral("型が一致しません。")};
        case FailureKind::FileNotFound:
            return {number, QStringLiteral("ファイルが見つかりません。")};
        case FailureKind::DeviceIo:
            return {number, QStringLiteral("デバイス I/O エラーです。")};
        case FailureKind::InputPastEnd:
            return {number, QStringLiteral("ファイルにこれ以上データがありません。")};
        case FailureKind::PermissionDenied:
            return {number, QStringLiteral("書き込みできません。")};
        case FailureKind::PathAccess:
            return {number, QStringLiteral("パス名が無効です。")};
        case FailureKind::PathNotFound:
            return {number, QStringLiteral("パスが見つかりません。")};
        case FailureKind::Internal:
            return {number, QStringLiteral("内部エラーです。")};
    }
    return {number, QString()};
}

}  // namespace kolvex
