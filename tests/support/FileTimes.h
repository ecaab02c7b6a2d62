#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

namespace kolvex::test {

// Where a file can carry any 64-bit time: tmpfs keeps it, most disk file systems clamp it.
inline QString anyTimeFolderTemplate() {
    return QStringLiteral("/dev/shm/kolvex-test-XXXXXX");
}

// Sets the file's modification time to these seconds since the epoch; false when its file
// system cannot keep that time.
inline bool setModifiedSeconds(const QString& path, qint64 seconds) {
    const QByteArray native = QFile::encodeName(path);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    struct stat st;
    return ::utimensat(AT_FDCWD, native.constData(), times, 0) == 0 && ::stat(native.constData(), &st) == 0 &&
           st.st_mtim.tv_sec == seconds;
}

}  // namespace kolvex::test
