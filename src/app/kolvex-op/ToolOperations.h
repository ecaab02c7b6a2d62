#pragma once

#include "operations/OperationContext.h"

#include <QStringList>

#include <span>

namespace kolvex {

// One operation the tool can run: its code, the names of the arguments that follow the folder
// (in the order of its entry procedure) and how to call it.
struct ToolOperation {
    QStringView code;
    QStringView argumentNames;  // for the usage text, separated by spaces
    qsizetype argumentCount;
    void (*run)(const OperationContext& context, const QString& folder, const QStringList& arguments);
    QStringView folderName = u"FOLDER";  // for the usage text: what the first argument names
};

std::span<const ToolOperation> toolOperations();
const ToolOperation* findToolOperation(const QString& code);

}  // namespace kolvex
