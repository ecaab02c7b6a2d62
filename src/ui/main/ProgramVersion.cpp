#include "ui/main/ProgramVersion.h"

namespace kolvex {

QString aboutTitle() {
    return QStringLiteral("Kolvex ver") + QString::number(KOLVEX_VERSION_MAJOR) + u'.' +
           QString::number(KOLVEX_VERSION_MINOR) + QString::number(KOLVEX_VERSION_PATCH);
}

QString updateQuestion() {
    return QStringLiteral("本バージョンはver") + QString::number(KOLVEX_VERSION_MAJOR) + u'.' +
           QString::number(KOLVEX_VERSION_MINOR) + QStringLiteral("です\n最新バージョンを確認しますか？");
}

}  // namespace kolvex
