// The floor of any duplicate finder: lists one folder, asks the size of each entry and reads each
// regular file once from start to end, nothing more.
//   kolvex-read-once FOLDER
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kolvex-read-once FOLDER\n");
        return 2;
    }
    DIR* dir = ::opendir(argv[1]);
    if (!dir) {
        std::perror(argv[1]);
        return 1;
    }
    const int fd = ::dirfd(dir);
    static char buffer[1 << 16];
    unsigned long long files = 0, bytes = 0;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st;
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const int file = ::openat(fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0)
            continue;
        for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
            bytes += static_cast<unsigned long long>(got);
        ::close(file);
        ++files;
    }
    ::closedir(dir);
    std::printf("%llu files, %llu bytes\n", files, bytes);
    return 0;
}
