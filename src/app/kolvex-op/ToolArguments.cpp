/*
 * Turns kolvex-op's command line into a ToolRequest and writes the usage text. Arguments are read
 * from left to right: options set flags or the mode, and everything else is collected as a
 * positional argument. The mode then decides what must follow. A run needs a code found in the
 * operation table, a folder and exactly the number of values that operation takes. Journal listing
 * and undo take no positional arguments at all. The usage text lists each entry of the same table,
 * so the table alone decides which codes exist.
 */
#include "ToolArguments.h"

namespace kolvex {

std::optional<ToolRequest> parseToolArguments(const QStringList& arguments) {
    ToolRequest request;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Any argument that does not begin with "--", such as "-x", counts as positional, and so
        // does every argument after "--".
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            positional.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--detail") {
            request.detail = true;
        } else if (argument == u"--deleted-only") {
            request.deletedOnly = true;
        } else if (argument == u"--dry-run") {
            request.dryRun = true;
        } else if (argument == u"--items") {
            // --items implies a dry run, so it is refused together with --journal or --undo.
            request.dryRun = true;
            request.items = true;
        } else if (argument == u"--journal") {
            request.mode = ToolRequest::Mode::ListJournal;
        } else if (argument == u"--undo" && i + 1 < arguments.size()) {
            request.mode = ToolRequest::Mode::Undo;
            request.undoRun = arguments[++i];
        } else if (argument == u"--user-folder" && i + 1 < arguments.size()) {
            request.userFolder = arguments[++i];
        } else {
            return std::nullopt;
        }
    }
    // Whichever of --journal and --undo comes last sets the mode.
    if (request.mode != ToolRequest::Mode::Run) {
        bool number = false;
        request.undoRun.toLongLong(&number);
        // An undo needs a number or "last": "--undo 12" is accepted and "--undo x" is refused. The
        // journal listing needs no run.
        const bool runNamed = request.mode == ToolRequest::Mode::ListJournal || number || request.undoRun == u"last";
        if (!positional.isEmpty() || request.dryRun || !runNamed)
            return std::nullopt;
        return request;
    }
    // A run needs at least a code and a folder.
    if (positional.size() < 2)
        return std::nullopt;
    request.operation = findToolOperation(positional[0]);
    // The count must match exactly: SZ takes 4 values, so it needs 6 positional arguments in all.
    if (!request.operation || positional.size() != 2 + request.operation->argumentCount)
        return std::nullopt;
    request.folder = positional[1];
    request.arguments = positional.mid(2);
    return request;
}

QString usageText() {
    QString text = QStringLiteral(
        "usage: kolvex-op [--user-folder DIR] [--detail] [--deleted-only] [--dry-run | --items] CODE FOLDER ARGS...\n"
        "       kolvex-op [--user-folder DIR] --journal\n"
        "       kolvex-op [--user-folder DIR] [--detail] --undo ID|last\n"
        "Runs one operation once on FOLDER and prints its rows as\n"
        "ProcessName TAB ResultText TAB Path TAB IsDetail.\n"
        "What a run trashes, moves or deletes is recorded in the journal of the user folder.\n"
        "  --journal          list the recent runs of the journal, newest first, as\n"
        "                     Id TAB Started TAB Code TAB Folder TAB Items TAB Undoable\n"
        "  --undo ID|last     bring back what that run (or the last one) trashed or moved, printing rows\n"
        "  --user-folder DIR  where the list files are read (default: the account's folder, as kolvex uses it)\n"
        "  --detail           one row per deleted item\n"
        "  --deleted-only     leave out the rows of runs that deleted nothing\n"
        "  --dry-run          change nothing; print the rows a real run would print\n"
        "  --items            change nothing; print each item a real run would delete or move instead, as\n"
        "                     ProcessName TAB Action TAB Path TAB Bytes TAB Modified TAB Reason TAB Target\n"
        "CODE and ARGS:\n");
    // One line per table entry, in the order of the table.
    for (const ToolOperation& operation : toolOperations())
        text +=
            QStringLiteral("  %1 %2 %3\n").arg(codeText(operation.code), operation.folderName, operation.argumentNames);
    return text;
}

}  // namespace kolvex
