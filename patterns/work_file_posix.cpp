#include "patterns/work_file_posix.h"

#include "patterns/file_access.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace quorvel {
namespace {

// The process's one named work file, for the interrupt handler, which can reach nothing else.
// It is set and cleared only with the interrupts held back, so the handler never sees half a
// name, and the name is never left without the file or the file without the name.
char interruptedName[PATH_MAX];
volatile std::sig_atomic_t hasInterruptedName = 0;

extern "C" void RemoveWorkFileAndEnd(int signal) {
    if (hasInterruptedName) ::unlink(interruptedName);
    // The handler was installed to run once: the signal, raised again, ends the process as it
    // would have without it.
    ::raise(signal);
}

constexpr int Interrupts[] = {SIGINT, SIGTERM};

// Holds SIGINT and SIGTERM back for its lifetime; one that comes meanwhile is delivered after.
class TInterruptsHeld {
public:
    TInterruptsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : Interrupts) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~TInterruptsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    TInterruptsHeld(const TInterruptsHeld&) = delete;
    TInterruptsHeld& operator=(const TInterruptsHeld&) = delete;

private:
    sigset_t before_;
};

void RememberName(const std::string& name) {
    if (name.size() >= sizeof interruptedName) return; // longer than any name the system takes
    std::memcpy(interruptedName, name.c_str(), name.size() + 1);
    hasInterruptedName = 1;
}

void ForgetName() {
    hasInterruptedName = 0;
}

// Gives the unnamed file behind `fd` the name `name`; EEXIST where the name is taken.
int LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    if (error == EEXIST) return -1;
    // Without /proc the descriptor itself can be linked, by a process privileged to do so.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    errno = error;
    return -1;
}

// Hidden while it is there, and short, so that any name the folder accepts for the target can
// be saved.
std::string HiddenName(const std::filesystem::path& folder, std::string_view suffix) {
    return (folder / (".quorvel-" + std::string(suffix))).string();
}

} // namespace

void RemoveWorkFileOnInterrupt() {
    for (const int signal : Interrupts) {
        struct sigaction now {};
        // A signal the program was started to ignore stays ignored.
        if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = RemoveWorkFileAndEnd;
        handler.sa_flags = SA_RESETHAND;
        sigemptyset(&handler.sa_mask);
        sigaction(signal, &handler, nullptr);
    }
}

TWorkFile::TWorkFile(const std::filesystem::path& folder)
    : folder_(folder.empty() ? std::filesystem::path(".") : folder) {
    Unnamed(folder_);
    if (descriptor_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        Named(folder_); // a file system or kernel without unnamed files
}

void TWorkFile::Unnamed(const std::filesystem::path& folder) {
    descriptor_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

void TWorkFile::Named(const std::filesystem::path& folder) {
    const TInterruptsHeld held;
    std::string name = HiddenName(folder, "XXXXXX");
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) return;
    name_ = name;
    RememberName(name_);
}

TWorkFile::~TWorkFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (name_.empty() || placed_) return;
    const TInterruptsHeld held;
    ::unlink(name_.c_str());
    ForgetName();
}

int TWorkFile::Close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result;
}

// A name beside the target for the unnamed file, from which a rename can replace the target:
// a link cannot take the place of an existing file.
int TWorkFile::LinkBeside() {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    const TInterruptsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix) c = Letters[letter(random)];
        const std::string name = HiddenName(folder_, suffix);
        if (LinkUnnamed(descriptor_, name) == 0) {
            name_ = name;
            RememberName(name_);
            return 0;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

int TWorkFile::Replace(const std::filesystem::path& target) {
    if (name_.empty()) {
        // Where nothing is in the way, the file takes the target's name at once.
        if (LinkUnnamed(descriptor_, target.string()) == 0) {
            placed_ = true;
            return Close();
        }
        if (errno != EEXIST || LinkBeside() != 0) return -1;
    }
    if (Close() != 0) return -1;
    const TInterruptsHeld held;
    if (std::rename(name_.c_str(), target.c_str()) != 0) return -1;
    placed_ = true;
    ForgetName();
    return 0;
}

} // namespace quorvel
