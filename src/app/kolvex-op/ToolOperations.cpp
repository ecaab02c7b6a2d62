#include "ToolOperations.h"

#include "operations/Operations.h"

#include <array>

namespace kolvex {
namespace {

using Args = const QStringList&;

const std::array kOperations = {
    ToolOperation{u"WF", u"RECYCLE", 1,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteDuplicateFiles(c, f, a[0]); }},
    ToolOperation{u"FF", u"RECYCLE", 1,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteSameNameFiles(c, f, a[0]); }},
    ToolOperation{u"EM", u"RECYCLE", 1,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteEmptyFolders(c, f, a[0]); }},
    ToolOperation{u"EX", u"RECYCLE", 1,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteUnlistedTypes(c, f, a[0]); }},
    ToolOperation{u"BL", u"RECYCLE", 1,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteBlacklistFiles(c, f, a[0]); }},
    ToolOperation{
        u"SZ", u"SIZE UNIT JUDGEMENT RECYCLE", 4,
        [](const OperationContext& c, const QString& f, Args a) { S_DeleteBySize(c, f, a[0], a[1], a[2], a[3]); }},
    ToolOperation{u"PK", u"RECYCLE DAYS", 2,
                  [](const OperationContext& c, const QString& f, Args a) { S_DeleteBulk(c, f, a[0], a[1]); }},
    ToolOperation{u"TR", u"SOURCE KEYWORDS EXTENSIONS", 3,
                  [](const OperationContext& c, const QString& f, Args a) { S_TransferFiles(c, f, a[0], a[1], a[2]); },
                  u"DESTINATION"},
};

}  // namespace

std::span<const ToolOperation> toolOperations() {
    return kOperations;
}

const ToolOperation* findToolOperation(const QString& code) {
    for (const ToolOperation& operation : kOperations)
        if (operation.code == code)
            return &operation;
    return nullptr;
}

}  // namespace kolvex
