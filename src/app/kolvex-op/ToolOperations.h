#pragma once

#include "operations/OperationArguments.h"

#include <QStringList>

#include <span>

namespace kolvex {

// One operation the tool can run: its code, the names of the arguments that follow the folder
// (in the order of its entry procedure) and how they make the operation's arguments.
struct ToolOperation {
    OperationCode code;
    QStringView argumentNames;  // for the usage text, separated by spaces
    qsizetype argumentCount;
    OperationArguments (*arguments)(const QString& folder, const QStringList& values);
    QStringView folderName = u"FOLDER";  // for the usage text: what the first argument names
};

std::span<const ToolOperation> toolOperations();
const ToolOperation* findToolOperation(const QString& code);

}  // namespace kolvex
