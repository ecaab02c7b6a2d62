#pragma once

#include "ToolOperations.h"

#include <QStringList>

#include <optional>

namespace kolvex {

// What one call of kolvex-op asks for.
struct ToolRequest {
    enum class Mode { Run, ListJournal, Undo };

    Mode mode = Mode::Run;
    QString undoRun;  // Undo: a run's id in the journal, or "last"
    const ToolOperation* operation = nullptr;
    QString folder;
    QStringList arguments;
    QString userFolder;  // empty: the account's folder, where kolvex keeps it
    bool detail = false;
    bool deletedOnly = false;
    bool dryRun = false;
    bool items = false;  // list the items acted on instead of the rows (a dry run)
};

// Options may stand anywhere; "--" ends them. std::nullopt for wrong arguments.
std::optional<ToolRequest> parseToolArguments(const QStringList& arguments);
QString usageText();

}  // namespace kolvex
