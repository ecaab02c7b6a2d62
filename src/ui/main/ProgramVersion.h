#pragma once

#include <QString>

namespace kolvex {

// The about box's title: "Kolvex ver", the major number, ".", then the minor number and the
// revision written together (version 1.2.5 reads "Kolvex ver1.25").
QString aboutTitle();
// The update check's question, naming the major and minor numbers only.
QString updateQuestion();

}  // namespace kolvex
