#include "patterns/file_access.h"

#include "patterns/pattern_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace quorvel {

static_assert(sizeof(off_t) >= 8, "skips over long columns need 64-bit file offsets");

TFileSource::TFileSource(const std::filesystem::path& path)
    : path_(path), descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (descriptor_ < 0) ThrowFileError("open", path_, errno);
}

TFileSource::~TFileSource() {
    ::close(descriptor_);
}

std::size_t TFileSource::Read(std::span<unsigned char> buffer) {
    for (;;) {
        const ssize_t n = ::read(descriptor_, buffer.data(), buffer.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EAGAIN) {
            WaitForData();
        } else if (errno != EINTR) {
            ThrowFileError("read", path_, errno);
        }
    }
}

void TFileSource::WaitForData() {
    pollfd waiting{descriptor_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, PipeWaitMilliseconds);
    if (ready == 0) ThrowFileError("read", path_, EAGAIN);
    if (ready < 0 && errno != EINTR) ThrowFileError("read", path_, errno);
}

void TFileSource::Skip(std::uint64_t count) {
    if (seekable_) {
        if (::lseek(descriptor_, static_cast<off_t>(count), SEEK_CUR) >= 0) return;
        if (errno != ESPIPE) ThrowFileError("read", path_, errno);
        seekable_ = false;
    }
    std::array<unsigned char, 4096> dropped;
    while (count > 0) {
        const std::size_t chunk =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, dropped.size()));
        const std::size_t got = Read(std::span(dropped).first(chunk));
        if (got == 0) return;
        count -= got;
    }
}

std::size_t TMemorySource::Read(std::span<unsigned char> buffer) {
    const std::size_t n = std::min(buffer.size(), bytes_.size());
    std::copy_n(bytes_.begin(), n, buffer.begin());
    bytes_ = bytes_.subspan(n);
    return n;
}

void TMemorySource::Skip(std::uint64_t count) {
    bytes_ =
        bytes_.subspan(static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size())));
}

namespace {

// A unique file beside the target that disappears again unless it was renamed into place.
class TTemporaryFile {
public:
    TTemporaryFile(const std::filesystem::path& target, const std::filesystem::path& shownPath)
        : name_(UniqueTemplate(target)) {
        descriptor_ = ::mkstemp(name_.data());
        if (descriptor_ < 0) ThrowFileError("create", shownPath, errno);
    }
    ~TTemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    int Fd() const { return descriptor_; }
    // Closing reports the last write errors that some file systems hold back until then.
    int Close() {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result;
    }
    int RenameTo(const std::filesystem::path& target) {
        const int result = std::rename(name_.c_str(), target.c_str());
        renamed_ = result == 0;
        return result;
    }

private:
    // Hidden while it is being written, and short, so that any name the folder accepts for the
    // target can be saved.
    static std::string UniqueTemplate(const std::filesystem::path& target) {
        return (target.parent_path() / ".quorvel-XXXXXX").string();
    }

    std::string name_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

// A link is followed, so that saving through it replaces the file it names, not the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The bits an existing file has; for a new file those that creating it would have given.
mode_t PermissionsFor(const std::filesystem::path& target) {
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // Reading the mask means setting it for a moment; the program has one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO; // no progress and no reason given
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. The new file is in place already, so a failure here is
// not reported as a failed save.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void RefuseReadOnlyTarget(const std::filesystem::path& target, const std::filesystem::path& path) {
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        ThrowFileError("create", path, errno);
}

// A device or a pipe takes the bytes as it is: a file renamed over it would replace the node
// itself, and the bytes would never reach it.
bool IsSpecialFile(const std::filesystem::path& target) {
    struct stat existing;
    return ::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
           !S_ISDIR(existing.st_mode);
}

// Never waits: a pipe nobody reads refuses the open, a full one refuses the write.
void WriteInPlace(const std::filesystem::path& target, const std::filesystem::path& path,
                  std::span<const unsigned char> bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) ThrowFileError("create", path, errno);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    ::close(fd);
    if (!written) ThrowFileError("write", path, error);
}

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    const std::filesystem::path target = ResolvedTarget(path);
    RefuseReadOnlyTarget(target, path);
    if (IsSpecialFile(target)) return WriteInPlace(target, path, bytes);
    TTemporaryFile temporary(target, path);
    if (::fchmod(temporary.Fd(), PermissionsFor(target)) != 0)
        ThrowFileError("create", path, errno);
    if (!WriteAll(temporary.Fd(), bytes) || ::fsync(temporary.Fd()) != 0 ||
        temporary.Close() != 0 || temporary.RenameTo(target) != 0)
        ThrowFileError("write", path, errno);
    SyncFolder(target);
}

} // namespace quorvel
