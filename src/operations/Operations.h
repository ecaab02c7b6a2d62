#pragma once

#include "operations/OperationArguments.h"
#include "operations/OperationContext.h"

#include <QString>

namespace kolvex {

// The entry procedures: each works on the direct content of one folder, reports its rows through
// the context's sink and never throws. Arguments are the queued entry's texts.
void S_DeleteDuplicateFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag);
void S_DeleteSameNameFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag);
void S_DeleteEmptyFolders(const OperationContext& context, const QString& folder, const QString& recycleFlag);
void S_DeleteUnlistedTypes(const OperationContext& context, const QString& folder, const QString& recycleFlag);
void S_DeleteBlacklistFiles(const OperationContext& context, const QString& folder, const QString& recycleFlag);
void S_DeleteBySize(const OperationContext& context, const QString& folder, const QString& size, const QString& unit,
                    const QString& judgement, const QString& recycleFlag);
void S_TransferFiles(const OperationContext& context, const QString& destination, const QString& source,
                     const QString& keywords, const QString& extensions);
void S_DeleteBulk(const OperationContext& context, const QString& folder, const QString& recycleFlag,
                  const QString& days);

// Runs the code's operation with its arguments. False when the arguments are not of the layout
// the operation takes (nothing runs then).
bool runOperation(const OperationContext& context, OperationCode code, const OperationArguments& arguments);

}  // namespace kolvex
