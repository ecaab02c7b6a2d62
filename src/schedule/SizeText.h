#pragma once

#include <QString>

namespace kolvex {

// The status bar's free-space text: "空き容量：" and the amount in KB below about 0.95 MiB, in
// MB below about 0.95 GiB, else in GB with one decimal; halves round to even and numbers are
// written in their shortest form (2.0 is "2").
QString formatFreeSpace(qint64 bytes);

}  // namespace kolvex
