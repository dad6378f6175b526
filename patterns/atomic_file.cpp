#include "patterns/atomic_file.h"

#include "patterns/pattern_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// A unique file beside the target that disappears again unless it was renamed into place.
class TTemporaryFile {
public:
    TTemporaryFile(const std::filesystem::path& target, const std::filesystem::path& shownPath)
        : Name(UniqueTemplate(target)) {
        Descriptor = mkstemp(Name.data());
        if (Descriptor < 0) ThrowFileError("create", shownPath, errno);
    }
    ~TTemporaryFile() {
        if (Descriptor >= 0) close(Descriptor);
        if (!Renamed) unlink(Name.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    int Fd() const { return Descriptor; }
    // Closing reports the last write errors that some file systems hold back until then.
    int Close() {
        const int result = close(Descriptor);
        Descriptor = -1;
        return result;
    }
    int RenameTo(const std::filesystem::path& target) {
        const int result = std::rename(Name.c_str(), target.c_str());
        Renamed = result == 0;
        return result;
    }

private:
    // Hidden while it is being written, and short, so that any name the folder accepts for the
    // target can be saved.
    static std::string UniqueTemplate(const std::filesystem::path& target) {
        return (target.parent_path() / ".quorvel-XXXXXX").string();
    }

    std::string Name;
    int Descriptor = -1;
    bool Renamed = false;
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
    if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // Reading the mask means setting it for a moment; the program has one thread.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO; // no progress and no reason given
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. The new file is in place already, so a failure here is
// not reported as a failed save.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A file the user may not write to stays as it is: replacing it by renaming would need only
// the folder's permission.
void RefuseReadOnlyTarget(const std::filesystem::path& target, const std::filesystem::path& path) {
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        ThrowFileError("create", path, errno);
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    const std::filesystem::path target = ResolvedTarget(path);
    RefuseReadOnlyTarget(target, path);
    TTemporaryFile temporary(target, path);
    if (fchmod(temporary.Fd(), PermissionsFor(target)) != 0) ThrowFileError("create", path, errno);
    if (!WriteAll(temporary.Fd(), bytes) || fsync(temporary.Fd()) != 0 || temporary.Close() != 0 ||
        temporary.RenameTo(target) != 0)
        ThrowFileError("write", path, errno);
    SyncFolder(target);
}

} // namespace quorvel
