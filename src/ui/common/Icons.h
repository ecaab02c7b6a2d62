#pragma once

#include <QIcon>
#include <QPixmap>

namespace kolvex {

// Kolvex's own images, drawn as SVG and rendered at the sizes a toolbar or window asks for.
// `imageKey` is a toolbar image key ("New", "WF", "Help", ...) or "Kolvex" for the program icon.
QIcon kolvexIcon(const QString& imageKey);
QPixmap kolvexPixmap(const QString& imageKey, int size);

}  // namespace kolvex
