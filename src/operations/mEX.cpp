// Extension-list deletion: files whose extension is not on the user's list Type.txt go.
#include "operations/Framework.h"
#include "operations/Operations.h"
#include "operations/RunReport.h"
#include "platform/PathNames.h"
#include "platform/TextCodec.h"
#include "settings/OperationCode.h"

#include <QSet>

namespace kolvex {
namespace {

constexpr char kListMissingNotice[] = QT_TRANSLATE_NOOP("Results", "拡張子リストファイルがありません。");

// The text after the last "."; a name without "." is its own key.
QString extensionKey(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.mid(dot + 1);
}

// Every line is an entry as it stands (empty ones too). The stop flag is read before each line;
// a request ends the reading and stays pending, so that nothing is deleted.
QSet<QString> readEntries(const OperationContext& context, const QString& text) {
    QSet<QString> entries;
    const QStringList lines = splitLines(text);
    for (const QString& line : lines) {
        if (stopPending(context))
            break;
        entries.insert(line);
    }
    return entries;
}

}  // namespace

void S_DeleteUnlistedTypes(const OperationContext& context, const QString& folder, const QString& recycleFlag) {
    const std::unique_ptr<OpenFolder> open = beginRun(context, folder);
    if (!open)
        return;
    RunReport report(context, operationName(OperationCode::EX), folder);

    const QString listFile = joinPath(context.userFolder, QStringLiteral("Type.txt"));
    if (!context.fileSystem.fileExists(listFile)) {
        report.noticeAlways(kListMissingNotice);
        report.notice(kNoFilesNotice);
        return;
    }
    const std::optional<QString> text = readTextFile(listFile);
    if (!text)
        return;  // a list that cannot be read ends the run without a row, deleting nothing
    const QSet<QString> kept = readEntries(context, *text);

    // A list without any line keeps every file. The files are judged and deleted while the folder
    // is read, each by its name within the folder held open. The name alone decides; the state of a
    // file is read once it is chosen, and it must still hold when the file goes.
    if (!kept.isEmpty()) {
        const WalkRequest request{.files = true, .folders = false, .sizeAndTime = report.listsItems()};
        context.fileSystem.walk(*open, request, [&](const WalkEntry& entry) {
            if (takeStopRequest(context))
                return false;
            if (entry.name == kThumbnailCache || kept.contains(extensionKey(entry.name)))
                return true;
            const std::optional<ItemState> state =
                request.sizeAndTime ? entry.state : context.fileSystem.stateIn(*open, entry.name);
            if (!state || state->isFolder())
                return true;  // gone since the folder was read
            const FileEntry file{open->path(), entry.name, *state};
            report.deleteFile(*open, file, recycleFlag,
                              [&file] { return reasons::unlistedExtension(extensionKey(file.Name)); });
            return true;
        });
    }
    report.summary(kFilesDeletedSummary);
}

}  // namespace kolvex
