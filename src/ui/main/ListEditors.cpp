#include "ui/main/ListEditors.h"

#include "context/AppContext.h"
#include "platform/ErrorLogLabels.h"
#include "platform/FileWriting.h"
#include "platform/PathNames.h"
#include "platform/Translation.h"
#include "ui/main/ListFileEditor.h"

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

// Without a program for text files, the user may edit the list in Kolvex itself.
void offerOwnEditor(AppContext& context, const QString& path, const QString& fileName, QWidget* parent) {
    const QString question =
        QCoreApplication::translate("MainWindow",
                                    "%1 を開くプログラムが見つかりません。\nKolvex の簡易エディタで開きますか？")
            .arg(fileName);
    if (!context.prompter.askYesNo(question, programTitle(), Prompter::QuestionIcon::Information))
        return;
    const std::optional<ListFileText> list = ListFileText::read(path);
    if (!list) {
        context.prompter.error(QCoreApplication::translate("MainWindow", "%1 を読めませんでした。").arg(fileName));
        return;
    }
    auto* editor = new ListFileEditor(context.prompter, path, *list, parent);
    editor->show();
}

}  // namespace

void openListFile(AppContext& context, const QString& fileName, QWidget* parent) {
    context.errorLog.guard(ErrorLogLabel::frmMain, ErrorLogLabel::btnList_Click, [&] {
        const QString path = joinPath(context.userFolder, fileName);
        createIfMissing(context.fileSystem, path);
        if (context.launcher.open(QUrl::fromLocalFile(path)))
            return;
        offerOwnEditor(context, path, fileName, parent);
        throw KolvexError(FailureKind::FileNotFound);  // logged as before
    });
}

}  // namespace kolvex
