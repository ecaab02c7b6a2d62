/*
 * Finds a name's place by trying the expected next place, then the place found last, and only then
 * a hash of all names built once. Both contains and take go through find, so every look-up moves
 * the expectation.
 */
#include "operations/ListedNames.h"

namespace kolvex {

qsizetype ListedNames::find(QStringView name) const {
    if (m_next < m_names.size() && m_names[m_next] == name)
        return m_next++;
    // Asking for the same name twice in a row, as contains then take does, stops here and leaves
    // m_next as it is.
    if (m_next > 0 && m_names[m_next - 1] == name)
        return m_next - 1;
    if (!m_index) {
        m_index.emplace();
        m_index->reserve(m_names.size());
        for (qsizetype i = 0; i < m_names.size(); ++i) m_index->insert(QStringView(m_names[i]), i);
    }
    const auto found = m_index->constFind(name);
    if (found == m_index->cend())
        return -1;
    // After a hash hit the in-order guess resumes just past it.
    m_next = *found + 1;
    return *found;
}

bool ListedNames::contains(QStringView name) const {
    const qsizetype at = find(name);
    return at >= 0 && (size_t(at) >= m_taken.size() || !m_taken[size_t(at)]);
}

void ListedNames::take(QStringView name) {
    const qsizetype at = find(name);
    if (at < 0)
        return;
    // m_taken grows only up to the highest place taken, so places beyond its end count as not
    // taken.
    if (size_t(at) >= m_taken.size())
        m_taken.resize(size_t(at) + 1);
    m_taken[size_t(at)] = true;
}

}  // namespace kolvex
