#include "operations/OperationArguments.h"

#include "platform/Failure.h"

namespace kolvex {

const QString& targetFolder(const OperationArguments& arguments) {
    return std::visit(
        [](const auto& a) -> const QString& {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, TransferArguments>)
                return a.destination;
            else
                return a.folder;
        },
        arguments);
}

OperationArguments argumentsFor(OperationCode code, const Registration& r, const QString& folder) {
    switch (code) {
        case OperationCode::WF:
        case OperationCode::FF:
        case OperationCode::EM:
        case OperationCode::EX:
        case OperationCode::BL:
            return FolderArguments{folder, textOf(r.trans)};
        case OperationCode::SZ:
            return SizeArguments{folder, textOf(r.size), textOf(r.unit), textOf(r.judgement), textOf(r.trans)};
        case OperationCode::TR:
            return TransferArguments{folder, textOf(r.source), textOf(r.keywords), textOf(r.extensions)};
        case OperationCode::PK:
            return BulkArguments{folder, textOf(r.trans), textOf(r.days)};
        case OperationCode::CM:
            break;
    }
    throw KolvexError(FailureKind::InvalidArgument);
}

}  // namespace kolvex
