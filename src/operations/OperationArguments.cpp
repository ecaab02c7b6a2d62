/*
 * Builds each run's argument record from an operation code and a registration, and reads back the
 * folder a run works on from any of the records. Each code maps to one layout. The trash tick is
 * turned into the "1"/"0" text that the operations compare.
 */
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

namespace {

QString recycleFlag(const Registration& r) {
    // "1" sends deleted items to the trash and "0" deletes them for good. These are the only two
    // texts made here.
    return r.toTrash.value() ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

OperationArguments argumentsFor(OperationCode code, const Registration& r, const QString& folder) {
    switch (code) {
        case OperationCode::WF:
        case OperationCode::FF:
        case OperationCode::EM:
        case OperationCode::EX:
        case OperationCode::BL:
            // These five codes share one layout: the folder and the trash flag.
            return FolderArguments{folder, recycleFlag(r)};
        case OperationCode::SZ:
            return SizeArguments{folder, r.size.value(), r.unit.value(), r.judgement.value(), recycleFlag(r)};
        case OperationCode::TR:
            // TR moves files rather than deleting them, so no trash flag is read for it.
            return TransferArguments{folder, r.source.value(), r.keywords.value(), r.extensions.value()};
        case OperationCode::PK:
            return BulkArguments{folder, recycleFlag(r), r.days.value()};
        // CM leaves the switch and reaches the throw below, as does any code value not named in
        // the switch.
        case OperationCode::CM:
            break;
    }
    throw KolvexError(FailureKind::InvalidArgument);
}

}  // namespace kolvex
