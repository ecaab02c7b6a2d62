/*
 * Refuses the folder of a registration when isProtectedFolder, given the user folder, judges it
 * protected, and returns a message plus the field to focus. TR is checked on its source, since a
 * transfer moves files out of it; every other code is checked on its folder, where it deletes.
 */
#include "ui/options/ProtectedFolderCheck.h"

#include "platform/NativeNames.h"
#include "platform/ProtectedFolders.h"
#include "platform/Translation.h"

namespace kolvex {

std::optional<ValidationFailure> checkProtectedFolder(OperationCode code, const RegistrationInput& input,
                                                      const QString& userFolder) {
    const bool transfer = code == OperationCode::TR;
    const QString& folder = transfer ? input.source : input.folder;
    if (!isProtectedFolder(folder, userFolder))
        return std::nullopt;
    const QString message =
        transfer ? QCoreApplication::translate("Options",
                                               "%1 は保護されたフォルダのため、転送元には指定できません。\n"
                                               "ルート、システムのフォルダ、ホームフォルダ、Kolvexのユーザーフォルダは"
                                               "指定できません。")
                 : QCoreApplication::translate("Options",
                                               "%1 は保護されたフォルダのため、削除を行う処理には指定できません。\n"
                                               "ルート、システムのフォルダ、ホームフォルダ、Kolvexのユーザーフォルダは"
                                               "指定できません。その下のフォルダを指定して下さい。");
    // The folder goes into %1 through readableName, and the failure names the field that was
    // actually checked, so the pane can focus that field.
    return ValidationFailure{message.arg(readableName(folder)), transfer ? EditField::Source : EditField::Folder};
}

}  // namespace kolvex
