/*
 * Makes and recognises the unusual files the tests need through POSIX calls, with a refusal by the
 * system returned as false.
 */
#include "tests/support/special_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quorvel {

std::filesystem::path NullDevice() {
    return "/dev/null";
}

std::optional<std::filesystem::path> ZeroDevice() {
    return std::filesystem::path("/dev/zero");
}

bool MakeFullDevice(const std::filesystem::path& path) {
    // Fails too when something already stands at the path: an old node is not replaced.
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

bool IsDevice(const std::filesystem::path& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISCHR(s.st_mode);
}

bool WriteSparse(const std::filesystem::path& path, std::uint64_t bytes,
                 const std::vector<std::pair<std::uint64_t, std::string>>& runs) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Lengthening the empty file leaves a hole that reads as zeros.
    bool done = ::ftruncate(fd, off_t(bytes)) == 0;
    for (const auto& [offset, data] : runs)
        done =
            done && ::pwrite(fd, data.data(), data.size(), off_t(offset)) == ssize_t(data.size());
    // The close comes first so that the descriptor goes even after a failed step.
    return ::close(fd) == 0 && done;
}

} // namespace quorvel
