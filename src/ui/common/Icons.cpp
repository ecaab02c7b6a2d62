#include "ui/common/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource file lives in a static library: make sure its data is registered before use.
static void initKolvexResources() {
    Q_INIT_RESOURCE(kolvex);
}

namespace kolvex {

QPixmap kolvexPixmap(const QString& imageKey, int size) {
    static const bool registered = (initKolvexResources(), true);
    Q_UNUSED(registered);
    QSvgRenderer renderer(QStringLiteral(":/icons/%1.svg").arg(imageKey));
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

QIcon kolvexIcon(const QString& imageKey) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) icon.addPixmap(kolvexPixmap(imageKey, size));
    return icon;
}

}  // namespace kolvex
