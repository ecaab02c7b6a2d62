/*
 * Reads a widget's vertical logical DPI; the widget must not be null.
 */
#include "ui/common/Twips.h"

#include <QWidget>

namespace kolvex {

double logicalDpiOf(const QWidget* widget) { return widget->logicalDpiY(); }

}  // namespace kolvex
