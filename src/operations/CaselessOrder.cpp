#include "operations/CaselessOrder.h"

#include <algorithm>

namespace kolvex {
namespace {

char16_t foldedAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

}  // namespace

int compareCaseless(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // From the first unit that is not ASCII on, Qt compares the rest: a letter such as the
        // Kelvin sign folds to an ASCII one.
        if ((x | y) >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
        if (const char16_t fx = foldedAscii(x), fy = foldedAscii(y); fx != fy)
            return fx < fy ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace kolvex
