#pragma once

#include <QStringView>

namespace kolvex {

// a.compare(b, Qt::CaseInsensitive), by its sign, with ASCII letters folded here: Qt folds each
// unit through the Unicode tables, which costs more than the rest of a sort of many names.
int compareCaseless(QStringView a, QStringView b);

}  // namespace kolvex
