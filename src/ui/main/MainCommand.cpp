/*
 * Maps each run-now command to the operation code it queues. Every other command, Stop and
 * ClearQueue included, yields nothing, so a caller can test the result to tell a run-now command
 * from the rest before handling it some other way.
 */
#include "ui/main/MainCommand.h"

namespace kolvex {

std::optional<OperationCode> runNowCode(MainCommand command) {
    switch (command) {
        case MainCommand::RunWF:
            return OperationCode::WF;
        case MainCommand::RunFF:
            return OperationCode::FF;
        case MainCommand::RunEM:
            return OperationCode::EM;
        case MainCommand::RunEX:
            return OperationCode::EX;
        case MainCommand::RunBL:
            return OperationCode::BL;
        case MainCommand::RunSZ:
            return OperationCode::SZ;
        case MainCommand::RunTR:
            return OperationCode::TR;
        case MainCommand::RunPK:
            return OperationCode::PK;
        default:
            return std::nullopt;
    }
}

}  // namespace kolvex
