#include "patterns/file_access.h"

#include "patterns/file_access_common.h"
#include "patterns/pattern_error.h"
#include "patterns/work_file_posix.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace quorvel {

static_assert(sizeof(off_t) >= 8, "skips over long columns need 64-bit file offsets");

namespace {

std::int64_t MonotonicMilliseconds() {
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

struct TFileSource::TSystemFile {
    int Descriptor = -1;
    std::int64_t Deadline = 0; // on the monotonic clock, in milliseconds
    bool Pipe = false;         // a named pipe, whose end a read of nothing does not tell
    bool Seekable = true;      // until a seek fails for want of a seekable file
};

namespace {

// Waits for bytes, or for the writer to hang up; true when it has, with nothing left to read.
// One deadline for the whole read: a writer that trickles its bytes in cannot keep the program
// waiting longer than one that falls silent, or one that never comes.
bool WaitForData(int descriptor, std::int64_t deadline, const std::filesystem::path& path) {
    const std::int64_t left = std::max<std::int64_t>(deadline - MonotonicMilliseconds(), 0);
    pollfd waiting{descriptor, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(left));
    if (ready == 0) ThrowFileError("read", path, EAGAIN);
    if (ready < 0) {
        if (errno != EINTR) ThrowFileError("read", path, errno);
        return false;
    }
    return (waiting.revents & POLLIN) == 0;
}

} // namespace

TFileSource::TFileSource(const std::filesystem::path& path)
    : path_(path), file_(std::make_unique<TSystemFile>()) {
    file_->Deadline = MonotonicMilliseconds() + ReadDeadlineMilliseconds;
    file_->Descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file_->Descriptor < 0) ThrowFileError("open", path_, errno);
    struct stat opened;
    file_->Pipe = ::fstat(file_->Descriptor, &opened) == 0 && S_ISFIFO(opened.st_mode);
}

TFileSource::~TFileSource() {
    ::close(file_->Descriptor);
}

// A pipe opened without blocking reads as ended both before its first writer opens it and after
// its last writer has closed it. Only the second is its end: poll reports a hang-up for it alone,
// so a writer that comes later, as `cat` would wait for it, is waited for.
std::size_t TFileSource::Read(std::span<unsigned char> buffer) {
    for (;;) {
        const ssize_t n = ::read(file_->Descriptor, buffer.data(), buffer.size());
        if (n > 0 || (n == 0 && !file_->Pipe)) return static_cast<std::size_t>(n);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) ThrowFileError("read", path_, errno);
        if (WaitForData(file_->Descriptor, file_->Deadline, path_)) return 0;
    }
}

void TFileSource::Skip(std::uint64_t count) {
    if (file_->Seekable) {
        if (::lseek(file_->Descriptor, static_cast<off_t>(count), SEEK_CUR) >= 0) return;
        if (errno != ESPIPE) ThrowFileError("read", path_, errno);
        file_->Seekable = false;
    }
    SkipByReading(*this, count);
}

namespace {

// A link is followed, so that saving through it replaces the file it names, not the link.
std::filesystem::path ResolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The bits a newly created file gets.
mode_t NewFilePermissions() {
    // Reading the mask means setting it for a moment; the program has one thread that saves.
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
void SyncFolder(const std::filesystem::path& folder) {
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
// itself, and the bytes would never reach it. Never waits: a pipe nobody reads refuses the
// open, a full one refuses the write.
void WriteToNode(const std::filesystem::path& target, const std::filesystem::path& path,
                 std::span<const unsigned char> bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) ThrowFileError("create", path, errno);
    const bool written = WriteAll(fd, bytes);
    const int error = errno;
    ::close(fd);
    if (!written) ThrowFileError("write", path, error);
}

// The old way, for a file that a replace would change into another. The room the new bytes
// need is reserved first, and the part beyond the old end is written before the old bytes are
// touched, so that a full disk or a size limit refuses the save with the old file as it was.
void OverwriteInPlace(const std::filesystem::path& target, const std::filesystem::path& path,
                      std::span<const unsigned char> bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError("create", path, errno);
    struct stat old;
    if (::fstat(fd, &old) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowFileError("write", path, error);
    }
    const off_t size = static_cast<off_t>(bytes.size());
    // Where reserving is unsupported the file system finds the room as it writes.
    bool ok =
        bytes.empty() || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 || errno == EOPNOTSUPP;
    const std::size_t kept = std::min<std::size_t>(bytes.size(), std::size_t(old.st_size));
    if (ok && kept < bytes.size()) {
        ok = ::lseek(fd, old.st_size, SEEK_SET) >= 0 && WriteAll(fd, bytes.subspan(kept));
        if (!ok) {
            const int error = errno;
            ::ftruncate(fd, old.st_size); // the old bytes were never touched
            errno = error;
        }
    }
    ok = ok && ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes.first(kept)) &&
         ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 && ok) ThrowFileError("write", path, errno);
    if (!ok) ThrowFileError("write", path, error);
}

// Gives the work file the owner and group of the file it replaces; false where the process may
// not.
bool TakeOwnership(int fd, const struct stat& old) {
    struct stat now;
    if (::fstat(fd, &now) != 0) return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return true;
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    const std::filesystem::path target = ResolvedTarget(path);
    RefuseReadOnlyTarget(target, path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Refused here, as a rename over a folder fails for reasons that do not name it (over "."
    // with "Device or resource busy").
    if (exists && S_ISDIR(old.st_mode)) ThrowFileError("create", path, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return WriteToNode(target, path, bytes);
    const bool regular = exists && S_ISREG(old.st_mode);
    // Every name of a file with hard links is to show the new pattern.
    if (regular && old.st_nlink > 1) return OverwriteInPlace(target, path, bytes);

    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    TWorkFile work(folder);
    if (work.Fd() < 0) {
        if (regular) return OverwriteInPlace(target, path, bytes); // the folder takes no file
        ThrowFileError("create", path, errno);
    }
    if (regular && !TakeOwnership(work.Fd(), old)) return OverwriteInPlace(target, path, bytes);
    // After the owner: a change of owner clears the set-user and set-group bits.
    if (::fchmod(work.Fd(), regular ? old.st_mode & 07777 : NewFilePermissions()) != 0)
        ThrowFileError("create", path, errno);
    if (!WriteAll(work.Fd(), bytes) || ::fsync(work.Fd()) != 0 || work.Replace(target) != 0)
        ThrowFileError("write", path, errno);
    SyncFolder(folder);
}

void UseStandardStreamsAsBytes() {}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return {argv + std::min(argc, 1), argv + argc};
}

} // namespace quorvel
