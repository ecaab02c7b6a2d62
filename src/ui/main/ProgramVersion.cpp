/*
 * Builds the two version strings shown to the user from the compile-time version macros; only the
 * update question goes through the translation catalog, and the about title is never translated.
 */
#include "ui/main/ProgramVersion.h"

#include "platform/Translation.h"

namespace kolvex {

QString aboutTitle() {
    return QStringLiteral("Kolvex ver") + QString::number(KOLVEX_VERSION_MAJOR) + u'.' +
           QString::number(KOLVEX_VERSION_MINOR) + QString::number(KOLVEX_VERSION_PATCH);
}

QString updateQuestion() {
    return QCoreApplication::translate("MainWindow", "本バージョンはver%1.%2です\n最新バージョンを確認しますか？")
        .arg(QString::number(KOLVEX_VERSION_MAJOR), QString::number(KOLVEX_VERSION_MINOR));
}

}  // namespace kolvex
