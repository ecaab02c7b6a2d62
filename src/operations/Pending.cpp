#include "operations/Operations.h"

// Entry procedures not built yet: each does nothing until its module replaces it here.
namespace kolvex {

void S_DeleteDuplicateFiles(const OperationContext&, const QString&, const QString&) {}
void S_DeleteSameNameFiles(const OperationContext&, const QString&, const QString&) {}
void S_DeleteEmptyFolders(const OperationContext&, const QString&, const QString&) {}
void S_DeleteUnlistedTypes(const OperationContext&, const QString&, const QString&) {}
void S_DeleteBlacklistFiles(const OperationContext&, const QString&, const QString&) {}
void S_DeleteBySize(const OperationContext&, const QString&, const QString&, const QString&, const QString&,
                    const QString&) {}
void S_TransferFiles(const OperationContext&, const QString&, const QString&, const QString&, const QString&) {}
void S_DeleteBulk(const OperationContext&, const QString&, const QString&, const QString&) {}

}  // namespace kolvex
