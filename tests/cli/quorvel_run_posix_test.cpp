// The tool where the system is POSIX: device nodes of its own, FIFOs, a full device as standard
// output, the file size limit set by the shell.

#include "tests/cli/tool_run_fixture.h"
#include "tests/support/boards.h"
#include "tests/support/test_pipes.h"

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::Glider;
using ::testing::MatchesRegex;
using testing::Slurp;
using testing::TRunResult;

class QuorvelRunPosixTest : public testing::TToolRunFixture {};

// What a caller reads on a standard stream is all it gets: a write that fails there fails the
// run, and the message names the stream and the system's reason.
TEST_F(QuorvelRunPosixTest, StandardStreamThatTakesNothingFailsTheRun) {
    const std::string in = Save("in.quorvel", Glider(), {}).string();
    // Run through a shell function whose body closes a stream after the redirections.
    const std::string closedStdout = "closed() { \"$@\" >&-; }; closed ";
    const std::string closedStderr = "closed() { \"$@\" 2>&-; }; closed ";
    struct TCase {
        std::vector<std::string> Args;
        testing::TRedirects Redirects;
        std::string Err;
    };
    const TCase cases[] = {
        {{in, "1"},
         {.StdoutTo = "/dev/full"},
         "Cannot write the figures to standard output. No space left on device"},
        {{in, "1", "-"},
         {.StdoutTo = "/dev/full"},
         "Cannot write to standard output. No space left on device"},
        {{in, "1", "-"},
         {.Shell = closedStdout},
         "Cannot write to standard output. Bad file descriptor"},
        {{in, "1"},
         {.Shell = closedStdout},
         "Cannot write the figures to standard output. Bad file descriptor"},
        {{"--help"},
         {.StdoutTo = "/dev/full"},
         "Cannot write to standard output. No space left on device"},
        {{"--version"},
         {.Shell = closedStdout},
         "Cannot write to standard output. Bad file descriptor"},
        // The figures go to standard error here; the board reached standard output whole.
        {{in, "1", "-"}, {.Shell = closedStderr}, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args) + " " + c.Redirects.Shell);
        const TRunResult r = Run(c.Args, c.Redirects);
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_EQ(r.Err, c.Err.empty() ? "" : "quorvel-run: " + c.Err + "\n");
        if (c.Err.empty()) {
            EXPECT_EQ(r.Out.size(), std::size_t{SavedFileBytes});
        }
    }
}

// A FIFO given by its name waits for a writer that comes after the tool, as `cat` would.
TEST_F(QuorvelRunPosixTest, PipeWhoseWriterComesLateIsRead) {
    const std::string glider = Slurp(Save("in.quorvel", Glider(), {}));
    const testing::TLatePipeWriter writer(folder.Path, glider, std::chrono::milliseconds(300));
    const TRunResult r = Run({writer.Path().string(), "4"});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_THAT(r.Out, testing::IsFiguresLine("generations=4 live=5 born=2 generation=4"));
}

// Every form that writes a file writes a device or a pipe where it stands, never replacing the
// node; a device that takes no bytes fails the run. The nodes are the test's own, with the
// numbers of /dev/null and /dev/full: the system's must never be put at risk.
TEST_F(QuorvelRunPosixTest, DevicesAndPipesAreWrittenInPlaceByEveryForm) {
    const std::string in = Save("in.quorvel", Glider(), {}).string();
    std::ofstream(folder / "in.rle") << "x = 3, y = 1\n3o!\n";
    const std::string rle = (folder / "in.rle").string();
    const fs::path null = folder / "null", full = folder / "full", pipe = folder / "pipe";
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device nodes can be made here";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::vector<std::string>> forms = {
        {in, "3", "OUT"}, {"--to-rle", in, "OUT"}, {"--from-rle", rle, "OUT"}};
#ifdef QUORVEL_RUN_HAS_PNG
    forms.push_back({"--png", in, "OUT"});
#endif
    for (std::vector<std::string> args : forms) {
        for (const auto& [node, status, message] : {std::tuple{null, 0, ""},
                                                    {full, 2, "\". No space left on device\n"},
                                                    {pipe, 2, "\". No such device or address\n"}}) {
            SCOPED_TRACE(args[0] + " onto " + node.filename().string());
            args.back() = node.string();
            const TRunResult r = Run(args);
            EXPECT_EQ(r.ExitStatus, status) << r.Err;
            if (status != 0) {
                EXPECT_THAT(r.Err, MatchesRegex("quorvel-run: Cannot [a-z]+ file \"" +
                                                node.string() + std::string(message)));
            }
            struct stat s {};
            ASSERT_EQ(::stat(node.c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & S_IFMT, node == pipe ? S_IFIFO : S_IFCHR);
        }
    }
    for (const auto& entry : fs::directory_iterator(folder.Path))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

// A save that runs out of room (here the file size limit, which fails a write as a full disk
// does) fails the run and leaves the old file as it was.
TEST_F(QuorvelRunPosixTest, OutputThatRunsOutOfRoomKeepsTheOldFile) {
    const std::string in = Save("in.quorvel", Glider(), {}).string();
    std::vector<std::vector<std::string>> forms = {{in, "3", "OUT"}};
#ifdef QUORVEL_RUN_HAS_PNG
    forms.push_back({"--png", in, "OUT"});
#endif
    for (std::vector<std::string> args : forms) {
        SCOPED_TRACE(args[0]);
        const fs::path old = folder / "old";
        std::ofstream(old) << "the old file";
        args.back() = old.string();
        // Limits in 512-byte blocks; an ignored SIGXFSZ stays ignored in the tool.
        const TRunResult r = Run(args, {.Shell = "trap '' XFSZ; ulimit -f 4; "});
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_EQ(r.Err,
                  "quorvel-run: Cannot write file \"" + old.string() + "\". File too large\n");
        EXPECT_EQ(Slurp(old), "the old file");
    }
}

} // namespace
} // namespace quorvel
