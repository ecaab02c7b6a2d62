/*
 * Holds the fixed table of operations kolvex-op can run and looks them up by code text. Each entry
 * pairs a code with the argument names for the usage text, the number of values that follow the
 * folder, and a function that builds the operation's argument variant. parseToolArguments checks
 * that count before the function reads the values by index.
 */
#include "ToolOperations.h"

#include <array>

namespace kolvex {
namespace {

// Shared by the five codes that take one value after the folder; it reads only values[0].
OperationArguments folderArguments(const QString& folder, const QStringList& values) {
    return FolderArguments{folder, values[0]};
}

const std::array kOperations = {
    ToolOperation{OperationCode::WF, u"RECYCLE", 1, folderArguments},
    ToolOperation{OperationCode::FF, u"RECYCLE", 1, folderArguments},
    ToolOperation{OperationCode::EM, u"RECYCLE", 1, folderArguments},
    ToolOperation{OperationCode::EX, u"RECYCLE", 1, folderArguments},
    ToolOperation{OperationCode::BL, u"RECYCLE", 1, folderArguments},
    ToolOperation{OperationCode::SZ, u"SIZE UNIT JUDGEMENT RECYCLE", 4,
                  [](const QString& folder, const QStringList& values) -> OperationArguments {
                      // The four values are taken in command-line order, just as the names SIZE
                      // UNIT JUDGEMENT RECYCLE list them.
                      return SizeArguments{folder, values[0], values[1], values[2], values[3]};
                  }},
    ToolOperation{OperationCode::PK, u"RECYCLE DAYS", 2,
                  [](const QString& folder, const QStringList& values) -> OperationArguments {
                      return BulkArguments{folder, values[0], values[1]};
                  }},
    ToolOperation{OperationCode::TR, u"SOURCE KEYWORDS EXTENSIONS", 3,
                  [](const QString& destination, const QStringList& values) -> OperationArguments {
                      // For TR the folder argument is the destination, which is why its usage line
                      // names it DESTINATION.
                      return TransferArguments{destination, values[0], values[1], values[2]};
                  },
                  u"DESTINATION"},
};

}  // namespace

std::span<const ToolOperation> toolOperations() {
    return kOperations;
}

const ToolOperation* findToolOperation(const QString& code) {
    // A linear search by code text that returns the first match. The pointer points into the
    // static table, and nullptr means the code is unknown.
    for (const ToolOperation& operation : kOperations)
        if (codeText(operation.code) == code)
            return &operation;
    return nullptr;
}

}  // namespace kolvex
