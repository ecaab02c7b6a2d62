/*
 * Opens a URL by starting xdg-open detached, with the fully encoded address as its only argument.
 */
#include "platform/DesktopLauncher.h"

#include <QProcess>

namespace kolvex {

bool XdgDesktopLauncher::open(const QUrl& url) {
    // An invalid URL starts nothing.
    if (!url.isValid())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

}  // namespace kolvex
