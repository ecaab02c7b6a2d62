/*
 * Names the dialog, sets its title, and keeps the context and the scheduler switch callback.
 */
#include "ui/options/frmOption.h"

namespace kolvex {

frmOption::frmOption(AppContext& context, std::function<void(bool)> setSchedulerTimerOff, QWidget* parent)
    : QDialog(parent), m_context(context), m_setSchedulerTimerOff(std::move(setSchedulerTimerOff)) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
}

}  // namespace kolvex
