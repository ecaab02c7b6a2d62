#include "ui/main/ListEditors.h"

#include "context/AppContext.h"
#include "platform/ErrorLogLabels.h"
#include "platform/FileWriting.h"
#include "platform/PathNames.h"

#include <QUrl>

namespace kolvex {

namespace {

// Creates the file empty; an existing file is never opened for writing, so never truncated.
void createIfMissing(const FileSystem& fileSystem, const QString& path) {
    if (fileSystem.fileExists(path))
        return;
    if (!createFileWith(path, {}))
        throw KolvexError(FailureKind::PathAccess);
}

}  // namespace

void openListFile(AppContext& context, const QString& fileName) {
    context.errorLog.guard(ErrorLogLabel::frmMain, ErrorLogLabel::btnList_Click, [&] {
        const QString path = joinPath(context.userFolder, fileName);
        createIfMissing(context.fileSystem, path);
        if (!context.launcher.open(QUrl::fromLocalFile(path)))
            throw KolvexError(FailureKind::FileNotFound);
    });
}

}  // namespace kolvex
