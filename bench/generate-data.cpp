// Writes the benchmark folders, the same bytes and times on every run (a fixed-seed generator).
//   kolvex-bench-data duplicates FOLDER COUNT [SIZES]
//                                               COUNT small files, half of them copies of the others,
//                                               of SIZES sizes (default 4096) from 64 bytes on: with
//                                               300,000 files every size is shared by ~73 files
//   kolvex-bench-data shared FOLDER COUNT       COUNT small files, half of them copies, each copy with
//                                               its original's time and a name sorting right after
//                                               it (so that the two are neighbours by size, time and
//                                               name); ~73 files share each size (at most 4096 sizes,
//                                               64 to 4159 bytes, reached at 300,000 files)
//   kolvex-bench-data distinct FOLDER COUNT     COUNT small files of distinct sizes
//   kolvex-bench-data pairs FOLDER COUNT MIB    COUNT files of about MIB MiB, pairing by size and
//                                               differing only in their last byte
//   kolvex-bench-data identical FOLDER COUNT MIB  the same, but each pair is equal throughout
//   kolvex-bench-data tiny FOLDER COUNT         COUNT files of one byte
//   kolvex-bench-data folders FOLDER COUNT      COUNT subfolders: a quarter empty, a quarter holding
//                                               Thumbs.db, a quarter a file, a quarter a folder
//   kolvex-bench-data filled FOLDER COUNT       COUNT subfolders, each holding a file
//   kolvex-bench-data half-empty FOLDER COUNT   COUNT subfolders, every other one empty and the others
//                                               holding a file: what find -empty deletes too
//   kolvex-bench-data extensions FOLDER COUNT   COUNT empty files named with eight extensions in turn
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Random {
    std::uint64_t state;
    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void fill(std::vector<char>& bytes) {
        for (char& b : bytes) b = static_cast<char>(next());
    }
};

constexpr std::time_t kBaseTime = 1700000000;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "kolvex-bench-data: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

void makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        fail(path);
}

void writeNamed(const std::string& path, const std::vector<char>& bytes, std::time_t modified) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fail(path);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0)
            fail(path);
        done += static_cast<std::size_t>(put);
    }
    const struct timespec times[2] = {{kBaseTime, 0}, {modified, 0}};
    ::futimens(fd, times);
    ::close(fd);
}

std::string numbered(const std::string& folder, const char* prefix, std::size_t index, const char* suffix) {
    char name[64];
    std::snprintf(name, sizeof name, "/%s%07zu%s", prefix, index, suffix);
    return folder + name;
}

void writeFile(const std::string& folder, std::size_t index, const std::vector<char>& bytes) {
    writeNamed(numbered(folder, "f", index, ".dat"), bytes, kBaseTime + static_cast<std::time_t>(index));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: kolvex-bench-data "
                     "duplicates|shared|distinct|pairs|identical|tiny|folders|filled|half-empty|extensions FOLDER "
                     "COUNT [MIB|SIZES]\n");
        return 2;
    }
    const std::string kind = argv[1];
    const std::string folder = argv[2];
    const std::size_t count = std::strtoull(argv[3], nullptr, 10);
    makeFolder(folder);
    Random random{42};
    std::vector<char> bytes;
    if (kind == "duplicates") {
        // File i and file i + count/2 hold the same bytes; sizes vary between 64 and 63 + SIZES bytes.
        const std::size_t sizes = argc > 4 ? std::max<std::size_t>(1, std::strtoull(argv[4], nullptr, 10)) : 4096;
        const std::size_t half = count / 2;
        for (std::size_t i = 0; i < half; ++i) {
            bytes.resize(64 + random.next() % sizes);
            random.fill(bytes);
            writeFile(folder, i, bytes);
            writeFile(folder, i + half, bytes);
        }
    } else if (kind == "shared") {
        const std::size_t sizes = std::clamp<std::size_t>(count / 73, 1, 4096);
        for (std::size_t i = 0; i < count / 2; ++i) {
            bytes.resize(64 + random.next() % sizes);
            random.fill(bytes);
            const std::time_t modified = kBaseTime + static_cast<std::time_t>(i);
            writeNamed(numbered(folder, "f", i, ".dat"), bytes, modified);
            writeNamed(numbered(folder, "f", i, "_copy.dat"), bytes, modified);
        }
    } else if (kind == "distinct") {
        for (std::size_t i = 0; i < count; ++i) {
            bytes.resize(i + 1);
            random.fill(bytes);
            writeFile(folder, i, bytes);
        }
    } else if ((kind == "pairs" || kind == "identical") && argc > 4) {
        const std::size_t mib = std::strtoull(argv[4], nullptr, 10);
        for (std::size_t pair = 0; pair < count / 2; ++pair) {
            bytes.resize(mib * 1024 * 1024 + pair);
            random.fill(bytes);
            bytes.back() = 'a';
            writeFile(folder, 2 * pair, bytes);
            if (kind == "pairs")
                bytes.back() = 'b';
            writeFile(folder, 2 * pair + 1, bytes);
        }
    } else if (kind == "tiny") {
        bytes.assign(1, 'x');
        for (std::size_t i = 0; i < count; ++i) writeFile(folder, i, bytes);
    } else if (kind == "folders") {
        bytes.assign(1, 'x');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string sub = numbered(folder, "d", i, "");
            makeFolder(sub);
            if (i % 4 == 1)
                writeNamed(sub + "/Thumbs.db", bytes, kBaseTime);
            else if (i % 4 == 2)
                writeNamed(sub + "/f.dat", bytes, kBaseTime);
            else if (i % 4 == 3)
                makeFolder(sub + "/d");
        }
    } else if (kind == "filled" || kind == "half-empty") {
        bytes.assign(1, 'x');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string sub = numbered(folder, "d", i, "");
            makeFolder(sub);
            if (kind == "filled" || i % 2 == 1)
                writeNamed(sub + "/f.dat", bytes, kBaseTime);
        }
    } else if (kind == "extensions") {
        const char* const extensions[] = {".txt", ".jpg", ".dat", ".bak", ".png", ".tmp", ".doc", ".log"};
        for (std::size_t i = 0; i < count; ++i)
            writeNamed(numbered(folder, "f", i, extensions[i % 8]), bytes, kBaseTime);
    } else {
        std::fprintf(stderr, "kolvex-bench-data: unknown kind %s\n", kind.c_str());
        return 2;
    }
    return 0;
}
