#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace kolvex {

// The names one walk handed over, in the order it handed them, each perhaps taken away since.
// Look-ups mostly come in that same order (a folder is listed, then each entry is opened and
// perhaps taken in turn): a look-up compares with the next name, or the one just looked up, alone.
// The first look-up out of that order indexes every name, once.
class ListedNames {
public:
    void append(const QString& name) { m_names.append(name); }
    // Whether the name was handed over and not taken since.
    bool contains(QStringView name) const;
    void take(QStringView name);

private:
    // The name's place in the order handed over, or -1.
    qsizetype find(QStringView name) const;

    QList<QString> m_names;
    std::vector<bool> m_taken;     // by place; shorter while the later names were not taken
    mutable qsizetype m_next = 0;  // where the next look-up is expected
    mutable std::optional<QHash<QStringView, qsizetype>> m_index;  // views of m_names, by place
};

}  // namespace kolvex
