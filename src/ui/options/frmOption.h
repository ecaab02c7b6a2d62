#pragma once

#include "settings/AppContext.h"

#include <QDialog>

#include <functional>

namespace kolvex {

// The options dialog: registrations of every operation and the general options.
// `setSchedulerTimerOff` switches the scheduler's tick off (true) or on (false) at once.
class frmOption : public QDialog {
    Q_OBJECT

public:
    frmOption(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent = nullptr);

private:
    AppContext& m_context;
    std::function<void(bool)> m_setSchedulerTimerOff;
};

}  // namespace kolvex
