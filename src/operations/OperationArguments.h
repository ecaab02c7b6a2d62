#pragma once

#include "settings/OperationCode.h"
#include "settings/Registration.h"

#include <QString>

#include <variant>

namespace kolvex {

// What one run of an operation is called with, one record per layout of arguments. Values are
// the registration's texts as stored; the folder is the registered one or one of its subfolders.

// WF, FF, EM, EX and BL.
struct FolderArguments {
    QString folder;
    QString recycleFlag;  // "1": deleted items go to the trash

    friend bool operator==(const FolderArguments&, const FolderArguments&) = default;
};

// SZ.
struct SizeArguments {
    QString folder;
    QString size;
    QString unit;       // "Byte", "KByte", "MByte" or "GByte"
    QString judgement;  // "以上", "同一" or "以下"
    QString recycleFlag;

    friend bool operator==(const SizeArguments&, const SizeArguments&) = default;
};

// TR.
struct TransferArguments {
    QString destination;
    QString source;
    QString keywords;    // "," separated
    QString extensions;  // "," separated

    friend bool operator==(const TransferArguments&, const TransferArguments&) = default;
};

// PK.
struct BulkArguments {
    QString folder;
    QString recycleFlag;
    QString days;  // minimum age; empty or "0": no age condition

    friend bool operator==(const BulkArguments&, const BulkArguments&) = default;
};

using OperationArguments = std::variant<FolderArguments, SizeArguments, TransferArguments, BulkArguments>;

// The folder a run works on: the destination for TR.
const QString& targetFolder(const OperationArguments& arguments);

// The arguments of the code's operation for one registration, working on `folder` (TR: the
// destination). An element the registration lacks throws KolvexError, and so does CM, which has
// no operation of its own.
OperationArguments argumentsFor(OperationCode code, const Registration& registration, const QString& folder);

}  // namespace kolvex
