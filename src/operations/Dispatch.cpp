/*
 * Runs one queued operation by its code. Codes whose procedures take a folder and a recycle flag
 * share one lookup, and each other code is matched with its own argument layout. The result says
 * whether the arguments fit the code, not whether the procedure succeeded.
 */
#include "operations/Operations.h"

namespace kolvex {
namespace {

using FolderProcedure = void (*)(const OperationContext&, const QString& folder, const QString& recycleFlag);

// The entry procedure of an operation whose arguments are a folder and a recycle flag.
FolderProcedure folderProcedure(OperationCode code) {
    switch (code) {
        case OperationCode::WF:
            return S_DeleteDuplicateFiles;
        case OperationCode::FF:
            return S_DeleteSameNameFiles;
        case OperationCode::EM:
            return S_DeleteEmptyFolders;
        case OperationCode::EX:
            return S_DeleteUnlistedTypes;
        case OperationCode::BL:
            return S_DeleteBlacklistFiles;
        default:
            return nullptr;
    }
}

}  // namespace

bool runOperation(const OperationContext& context, OperationCode code, const OperationArguments& arguments) {
    // A folder code needs FolderArguments; any other layout returns false without running anything
    // and never reaches the checks below.
    if (const FolderProcedure procedure = folderProcedure(code)) {
        const auto* a = std::get_if<FolderArguments>(&arguments);
        if (a)
            procedure(context, a->folder, a->recycleFlag);
        return a != nullptr;
    }
    // Each remaining code runs only when both the code and the held layout match: SZ holding
    // BulkArguments, for example, ends in the final false.
    if (const auto* a = std::get_if<SizeArguments>(&arguments); a && code == OperationCode::SZ) {
        S_DeleteBySize(context, a->folder, a->size, a->unit, a->judgement, a->recycleFlag);
        return true;
    }
    if (const auto* a = std::get_if<TransferArguments>(&arguments); a && code == OperationCode::TR) {
        S_TransferFiles(context, a->destination, a->source, a->keywords, a->extensions);
        return true;
    }
    if (const auto* a = std::get_if<BulkArguments>(&arguments); a && code == OperationCode::PK) {
        S_DeleteBulk(context, a->folder, a->recycleFlag, a->days);
        return true;
    }
    return false;  // arguments of another layout, or CM, which is never the code of an entry
}

}  // namespace kolvex
