#include "operations/Operations.h"

// Entry procedures not built yet: each does nothing until its module replaces it here.
namespace kolvex {

void S_DeleteBlacklistFiles(const OperationContext&, const QString&, const QString&) {}
void S_TransferFiles(const OperationContext&, const QString&, const QString&, const QString&, const QString&) {}

}  // namespace kolvex
