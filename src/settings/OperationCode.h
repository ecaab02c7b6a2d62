#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kolvex {

// The nine operation codes, in the order the records are declared.
enum class OperationCode { WF, FF, EM, EX, BL, SZ, TR, PK, CM };

inline constexpr std::array<OperationCode, 9> kAllOperationCodes = {
    OperationCode::WF, OperationCode::FF, OperationCode::EM, OperationCode::EX, OperationCode::BL,
    OperationCode::SZ, OperationCode::TR, OperationCode::PK, OperationCode::CM};

// "WF", "FF", ...
QString codeText(OperationCode code);
std::optional<OperationCode> codeFromText(const QString& text);
// The display name that identifies an operation in the queue, the result log and the status bar.
QString operationName(OperationCode code);
// The code whose display name this is (CM's name too).
std::optional<OperationCode> codeFromOperationName(const QString& name);

}  // namespace kolvex
