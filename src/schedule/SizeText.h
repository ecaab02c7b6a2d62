#pragma once

#include <QString>

namespace kolvex {

// The status bar's free-space text: "空き容量：" and the amount in KB below about 0.95 MiB, in
// MB below about 0.95 GiB, else in GB with one decimal; halves round to even and numbers are
// written in their shortest form (2.0 is "2").
QString formatFreeSpace(qint64 bytes);

// A total of bytes as a preview and the question before 反映 show it: whole bytes below 1 KB
// ("512 バイト"), else KB below 1 MB and MB above, with one decimal ("1.5 KB", "3.0 MB").
QString amountText(qint64 bytes);

}  // namespace kolvex
