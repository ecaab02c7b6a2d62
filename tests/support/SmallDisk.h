#pragma once

#include <QString>

namespace kolvex::test {

// A tmpfs of a few pages mounted over a folder, so that a test meets a full disk for real.
// Mounting needs CAP_SYS_ADMIN (root); where it cannot be done, mounted() is false and the test
// skips. The mount goes when the object does.
class SmallDisk {
public:
    explicit SmallDisk(QString folder, int kibibytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString folder() const { return m_folder; }

    // Takes every free page with a filler file. Files already there keep what room is left in
    // their last page, so a short append to them still fits; anything needing a new page fails.
    void fill() const;

private:
    QString m_folder;
    bool m_mounted = false;
};

}  // namespace kolvex::test
