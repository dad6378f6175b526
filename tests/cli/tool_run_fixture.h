#pragma once
// Runs the built quorvel-run as a user would, through the shell: its exit status, its standard
// output and error, the files it writes.

#include "patterns/pattern_writer.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace quorvel::testing {

struct TRunResult {
    int ExitStatus = -1;
    std::string Out, Err;
};

inline std::string Slurp(const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The name in quotes, as messages show it.
inline std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    quoted += name;
    return quoted += '"';
}

// Where a run's standard streams go, and what the shell does first (set a limit or a signal's
// disposition). Standard output goes to the scratch folder's `out` unless StdoutTo names
// another file; standard input is empty unless StdinFrom names a file.
struct TRedirects {
    std::filesystem::path StdinFrom = "/dev/null";
    std::filesystem::path StdoutTo = {};
    std::string Shell = {};
};

class TToolRunFixture : public ::testing::Test {
protected:
    // Arguments are quoted for the shell; none of them holds a quote.
    TRunResult Run(const std::vector<std::string>& args, const TRedirects& redirects = {}) const {
        std::string command = redirects.Shell + "'" QUORVEL_RUN_PATH "'";
        for (const std::string& a : args) command += " '" + a + "'";
        const std::filesystem::path out =
            redirects.StdoutTo.empty() ? folder / "out" : redirects.StdoutTo;
        command += " <'" + redirects.StdinFrom.string() + "' >'" + out.string() + "' 2>'" +
                   (folder / "err").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder / "out"),
                Slurp(folder / "err")};
    }

    // Each run fails with status 2 and one line on standard error, and leaves `out` unwritten.
    void ExpectEveryRunRefused(const std::vector<std::vector<std::string>>& cases,
                               const std::filesystem::path& out) const {
        for (const auto& args : cases) {
            SCOPED_TRACE(::testing::PrintToString(args));
            const TRunResult r = Run(args);
            EXPECT_EQ(r.ExitStatus, 2);
            EXPECT_EQ(r.Out, "");
            EXPECT_THAT(r.Err, ::testing::MatchesRegex("[^\n]+\n"));
            EXPECT_FALSE(std::filesystem::exists(out));
        }
    }

    std::filesystem::path Save(const char* name, const TBoard& board,
                               const TPatternSettings& settings) const {
        const std::filesystem::path path = folder / name;
        WritePattern(path, settings, board);
        return path;
    }

    TScratchFolder folder;
};

} // namespace quorvel::testing
