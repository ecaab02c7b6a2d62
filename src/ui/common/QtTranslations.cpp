#include "ui/common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kolvex {

int installQtJapanese(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    int loaded = 0;
    // "qt" gathers Qt's base modules; the help viewer's widgets have a file of their own.
    for (const QString& name : {QStringLiteral("qt"), QStringLiteral("qt_help")}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(japanese, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            ++loaded;
        } else {
            delete translator;
        }
    }
    return loaded;
}

}  // namespace kolvex
