#pragma once

#include "settings/SettingNumber.h"

#include <QString>

namespace kolvex {

// A start minute as the list shows it: a number rounded and written with at least two digits
// ("5" gives "05"); text that is no number stays as it is.
QString formatMinute(const QString& text);

}  // namespace kolvex
