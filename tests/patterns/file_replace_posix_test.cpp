// What replacing a file keeps of it: its owner, group and bits, every name it has, and a file
// the user may write where the folder takes no new one. Where a replace would change what the
// file is, the bytes are written in place, and a full disk still leaves the old bytes.

#include "patterns/file_access.h"
#include "patterns/pattern_error.h"
#include "tests/support/immutable_flag.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__linux__) && defined(__x86_64__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#define QUORVEL_TEST_SECCOMP 1
#endif

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::StartsWith;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string ReadText(const fs::path& path) {
    const std::vector<unsigned char> bytes = testing::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

struct stat StatOf(const fs::path& path) {
    struct stat s {};
    EXPECT_EQ(::stat(path.c_str(), &s), 0) << path;
    return s;
}

std::span<const unsigned char> AsBytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef QUORVEL_TEST_SECCOMP
// From now on, for the rest of the process, examining an open file (fstat, or fstatat of the
// descriptor itself) fails with EIO, as on a failing device; a file named by its path is still
// examined. False where the system refuses the filter.
bool FailExaminingOpenFiles() {
    constexpr unsigned Fail = SECCOMP_RET_ERRNO | EIO;
    constexpr unsigned NewFstatatFlags = offsetof(seccomp_data, args) + 3 * sizeof(__u64);
    constexpr unsigned StatxFlags = offsetof(seccomp_data, args) + 2 * sizeof(__u64);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fstat, 6, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_newfstatat, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_statx, 2, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, NewFstatatFlags),
        BPF_JUMP(BPF_JMP | BPF_JA, 1, 0, 0),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, StatxFlags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, AT_EMPTY_PATH, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, Fail),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif

class FileReplaceTest : public ::testing::Test {
protected:
    TScratchFolder folder;
    const fs::path file = folder / "board.quorvel";
    const std::string replacement = std::string(37376, 'n');
};

// Saving over another user's group-writable file leaves it theirs, and still replaces it whole
// (a new file takes the old one's place).
TEST_F(FileReplaceTest, ReplacedFileKeepsItsOwnerGroupAndBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file another user's";
    WriteText(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
    const struct stat before = StatOf(file);
    ReplaceFile(file, AsBytes(replacement));
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 4322u);
    EXPECT_EQ(after.st_mode & 07777, 02664u);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_EQ(ReadText(file), replacement);
    EXPECT_EQ(Names(folder.Path), std::vector<std::string>{"board.quorvel"});
}

// A file with a second name, or one in a folder that takes no new file, is written where it is:
// each of its names shows the new bytes, and nothing is added beside it.
TEST_F(FileReplaceTest, FileAReplaceWouldChangeIsWrittenInPlace) {
    struct TCase {
        const char* Name;
        std::function<bool(const fs::path& file)> Prepare; // false: not possible here
        std::function<void(const fs::path& file)> Undo;
    };
    const TCase cases[] = {
        {"with a hard link",
         [](const fs::path& f) { return ::link(f.c_str(), (f.string() + ".link").c_str()) == 0; },
         nullptr},
        {"in a folder that takes no new file",
         [](const fs::path& f) {
             // Root passes over permission bits; the immutable flag holds it back too.
             return ::geteuid() == 0 ? SetImmutable(f.parent_path(), true)
                                     : ::chmod(f.parent_path().c_str(), 0555) == 0;
         },
         [](const fs::path& f) {
             if (::geteuid() == 0)
                 SetImmutable(f.parent_path(), false);
             else
                 ::chmod(f.parent_path().c_str(), 0755);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScratchFolder scratch;
        const fs::path target = scratch / "board.quorvel";
        WriteText(target, std::string(50000, 'o'));
        if (!c.Prepare(target)) GTEST_SKIP() << "this file system cannot hold the case";
        const std::vector<std::string> names = Names(scratch.Path);
        const ino_t inode = StatOf(target).st_ino;
        EXPECT_NO_THROW(ReplaceFile(target, AsBytes(replacement)));
        if (c.Undo) c.Undo(target);
        EXPECT_EQ(ReadText(target), replacement);
        EXPECT_EQ(StatOf(target).st_ino, inode);
        EXPECT_EQ(Names(scratch.Path), names);
        for (const std::string& name : names)
            EXPECT_EQ(ReadText(scratch / name), replacement) << name;
    }
}

// A file written in place that cannot be examined once open is refused with the system's reason
// and keeps its bytes: nothing is written on the strength of a size that was never read.
TEST_F(FileReplaceTest, InPlaceWriteOfAFileThatCannotBeExaminedKeepsTheOldBytes) {
#ifdef QUORVEL_TEST_SECCOMP
    const std::string old(20000, 'o');
    WriteText(file, old);
    ASSERT_EQ(::link(file.c_str(), (folder / "link").c_str()), 0);
    const std::string expected = "Cannot write file \"" + file.string() + "\". Input/output error";
    constexpr int NoFilter = 77;
    // In a child process, since the filter stays for the life of the process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!FailExaminingOpenFiles()) ::_exit(NoFilter);
        try {
            ReplaceFile(file, AsBytes(replacement));
        } catch (const TPatternFileError& e) {
            if (e.what() == expected) ::_exit(0);
            std::cerr << e.what() << std::endl;
            ::_exit(1);
        }
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoFilter) GTEST_SKIP() << "no system call filter here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the refusal was not \"" << expected << "\"";
    EXPECT_EQ(ReadText(file), old);
    EXPECT_EQ(ReadText(folder / "link"), old);
#else
    GTEST_SKIP() << "the call filter of this test is written for Linux on x86-64";
#endif
}

// The file size limit stops a write part of the way through, as a full disk would: a file
// written in place that had to grow keeps its old bytes.
TEST_F(FileReplaceTest, InPlaceWriteThatRunsOutOfRoomKeepsTheOldBytes) {
    const std::string old(20000, 'o');
    WriteText(file, old);
    ASSERT_EQ(::link(file.c_str(), (folder / "link").c_str()), 0);
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing
    const rlimit limit{30000, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT([&] { ReplaceFile(file, AsBytes(replacement)); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    StartsWith("Cannot write file \"" + file.string() + "\". File too large")));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadText(file), old);
    EXPECT_EQ(ReadText(folder / "link"), old);
}

// A folder named by "." cannot be renamed over, and the system's reason for that ("Device or
// resource busy", "Invalid argument") would tell the user nothing: every folder is refused as
// one, before any work file is written.
TEST_F(FileReplaceTest, FolderIsRefusedAsAFolderWhateverItsName) {
    fs::create_directory(folder / "sub");
    for (const fs::path& target : {folder.Path / ".", folder / "sub" / "."}) {
        SCOPED_TRACE(target);
        EXPECT_THAT([&] { ReplaceFile(target, AsBytes(replacement)); },
                    ::testing::ThrowsMessage<TPatternFileError>(StartsWith(
                        "Cannot create file \"" + target.string() + "\". Is a directory")));
        EXPECT_EQ(Names(folder.Path), std::vector<std::string>{"sub"});
        EXPECT_TRUE(fs::is_empty(folder / "sub"));
    }
}

} // namespace
} // namespace quorvel
