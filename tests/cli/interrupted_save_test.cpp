// A save of the tool killed while it holds its work file leaves nothing behind and the old file
// as it was: SIGKILL where the work file has no name, SIGINT and SIGTERM also where it has one.
// A build of the tool whose fsync waits (held_sync.cpp) stops it at that point every time.

#include "patterns/pattern_writer.h"
#include "tests/support/boards.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <optional>

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// In the child before it starts the tool: opening an unnamed file fails as it does on a file
// system that has none, so the tool falls back to a named work file.
bool RefuseUnnamedFiles() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The held tool, started on `args`, with its standard error on a pipe to the test.
struct THeldTool {
    pid_t Pid = -1;
    int Err = -1;
};

THeldTool Start(const std::vector<std::string>& args, bool withoutUnnamedFiles) {
    int err[2];
    if (::pipe2(err, O_CLOEXEC) != 0) return {};
    std::vector<char*> argv{const_cast<char*>(QUORVEL_RUN_HELD_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only what is safe between fork and exec. The tool starts as from a terminal, whatever
        // the test was started with: the interrupts at their default, none held back.
        ::dup2(err[1], STDERR_FILENO);
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        ::sigaction(SIGINT, &standard, nullptr);
        ::sigaction(SIGTERM, &standard, nullptr);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (withoutUnnamedFiles && !RefuseUnnamedFiles()) ::_exit(4);
        ::execv(argv[0], argv.data());
        ::_exit(5);
    }
    ::close(err[1]);
    return {pid, err[0]};
}

// What the tool wrote to standard error until it said "held", or until it ended.
std::string UntilHeld(int fd) {
    std::string text;
    while (text.find("held\n") == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 60000) <= 0) break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
    }
    return text;
}

// The tool's exit status once it has ended; nothing, and the tool killed, if it is still
// running after a minute.
std::optional<int> EndOf(pid_t pid) {
    for (int waited = 0; waited < 600; ++waited) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        ::usleep(100000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return std::nullopt;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool AnyHidden(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.starts_with("."); });
}

TEST(InterruptedSaveTest, KilledSaveLeavesTheOldFileAndNoWorkFile) {
    struct TCase {
        int Signal;
        bool NamedWorkFile; // the file system has no unnamed files
    };
    const TCase cases[] = {
        {SIGKILL, false}, {SIGINT, false}, {SIGTERM, false}, {SIGINT, true}, {SIGTERM, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(::strsignal(c.Signal)) +
                     (c.NamedWorkFile ? ", named work file" : ", unnamed work file"));
        TScratchFolder folder;
        const fs::path in = folder / "in.quorvel", out = folder / "out.quorvel";
        WritePattern(in, {}, testing::Glider());
        std::ofstream(out) << "the old file";
        const std::vector<std::string> before = Names(folder.Path);

        const THeldTool tool = Start({in.string(), "5", out.string()}, c.NamedWorkFile);
        ASSERT_GT(tool.Pid, 0);
        const std::string said = UntilHeld(tool.Err);
        ASSERT_EQ(said, "held\n") << "the tool did not reach its save";
        EXPECT_EQ(AnyHidden(Names(folder.Path)), c.NamedWorkFile) << "the work file's kind";
        ::kill(tool.Pid, c.Signal);
        const std::optional<int> status = EndOf(tool.Pid);
        ::close(tool.Err);
        ASSERT_TRUE(status) << "the tool went on after the signal";

        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.Signal)
            << "the tool ended as the signal ends it";
        EXPECT_EQ(Names(folder.Path), before);
        const std::vector<unsigned char> kept = testing::ReadBytes(out);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "the old file");
    }
}

} // namespace
} // namespace quorvel
