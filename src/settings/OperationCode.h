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

// The order in which the scheduler examines the codes and the options dialog applies them.
inline constexpr std::array<OperationCode, 9> kScheduleOrder = {
    OperationCode::TR, OperationCode::WF, OperationCode::FF, OperationCode::EM, OperationCode::EX,
    OperationCode::BL, OperationCode::SZ, OperationCode::CM, OperationCode::PK};

// The five operations a common-folder (CM) registration stands for, in the order it is queued.
inline constexpr std::array<OperationCode, 5> kCommonFolderCodes = {
    OperationCode::WF, OperationCode::FF, OperationCode::EM, OperationCode::EX, OperationCode::BL};

// "WF", "FF", ...
QString codeText(OperationCode code);
std::optional<OperationCode> codeFromText(const QString& text);
// The display name that identifies an operation in the queue, the result log and the status bar.
QString operationName(OperationCode code);
// The same name as written in the sources, in Japanese: the translation's source text.
const char* operationSourceName(OperationCode code);

}  // namespace kolvex
