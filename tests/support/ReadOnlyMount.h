#pragma once

#include <QString>

namespace kolvex::test {

// A read-only bind mount of a folder over itself, so that nothing can be made in it, not even by
// root. Mounting needs CAP_SYS_ADMIN (root); where it cannot be done, mounted() is false and the
// test skips. The mount goes when the object does.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(QString folder);
    ~ReadOnlyMount();
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

}  // namespace kolvex::test
