#include "operations/Operations.h"

#include "settings/OperationCode.h"

namespace kolvex {

bool runQueuedOperation(const OperationContext& context, const QString& operationName, const QStringList& values) {
    const auto code = codeFromOperationName(operationName);
    if (!code)
        return false;
    const auto value = [&values](int column) { return values.value(column - 3); };
    switch (*code) {
    case OperationCode::WF: S_DeleteDuplicateFiles(context, value(3), value(4)); return true;
    case OperationCode::FF: S_DeleteSameNameFiles(context, value(3), value(4)); return true;
    case OperationCode::EM: S_DeleteEmptyFolders(context, value(3), value(4)); return true;
    case OperationCode::EX: S_DeleteUnlistedTypes(context, value(3), value(4)); return true;
    case OperationCode::BL: S_DeleteBlacklistFiles(context, value(3), value(4)); return true;
    case OperationCode::SZ: S_DeleteBySize(context, value(3), value(5), value(6), value(7), value(4)); return true;
    case OperationCode::PK: S_DeleteBulk(context, value(3), value(4), value(5)); return true;
    case OperationCode::TR: S_TransferFiles(context, value(3), value(4), value(5), value(6)); return true;
    case OperationCode::CM: return false;  // never the name of an entry
    }
    return false;
}

}  // namespace kolvex
