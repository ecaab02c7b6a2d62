#pragma once

#include "settings/AppContext.h"

#include <QMainWindow>

#include <functional>

namespace kolvex {

// The main window. Closing it ends the program through the handler the program installs.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(AppContext& context, QWidget* parent = nullptr);

    // Called when the window is closed for good (the program's end).
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    std::function<void()> m_endHandler;
};

}  // namespace kolvex
