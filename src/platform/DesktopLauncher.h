#pragma once

#include <QUrl>

namespace kolvex {

// Opens a web page or a file with the desktop's default application.
class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    virtual bool open(const QUrl& url) = 0;
};

// Hands the address to xdg-open as one argument; no shell ever sees it.
class XdgDesktopLauncher final : public DesktopLauncher {
public:
    bool open(const QUrl& url) override;
};

}  // namespace kolvex
