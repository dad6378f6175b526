#pragma once
// Runs the built quorvel-run as a user would: its exit status, its standard output and error,
// the files it writes. It is started through the shell on POSIX systems (tool_run_posix.cpp)
// and by the system directly on Windows (tool_run_win32.cpp).

#include "patterns/pattern_writer.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/special_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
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

// The complete lines of `text`, without their line breaks; a last line without one is kept
// with "<no line break>" after it, so that it never matches a line the test expects.
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) lines.push_back(std::string(text) + "<no line break>");
    return lines;
}

// One line of text, not empty, with its line break.
MATCHER(IsOneLine, "is one line") {
    const std::string_view text(arg);
    return text.size() > 1 && text.find('\n') == text.size() - 1;
}

// The line a run prints: `figures`, then the time per step in nanoseconds. (Written out rather
// than as a regular expression: on Windows googletest has only its simple ones.)
MATCHER_P(IsFiguresLine, figures, "is \"" + std::string(figures) + " ns_per_step=N\"") {
    const std::string start = std::string(figures) + " ns_per_step=";
    const std::string_view text(arg);
    if (!text.starts_with(start) || !text.ends_with('\n')) return false;
    const std::string_view digits = text.substr(start.size(), text.size() - start.size() - 1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// The name in quotes, as messages show it.
inline std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    quoted += name;
    return quoted += '"';
}

// Where a run's standard streams go, and what a POSIX shell does first (set a limit or a
// signal's disposition; Windows has no such shell). Standard output goes to the scratch
// folder's `out` unless StdoutTo names another file; standard input is empty unless StdinFrom
// names a file.
struct TRedirects {
    std::filesystem::path StdinFrom = NullDevice();
    std::filesystem::path StdoutTo = {};
    std::string Shell = {};
};

// Runs the tool with `args` and the streams redirected, and waits for it.
int RunTool(const std::vector<std::string>& args, const TRedirects& redirects,
            const std::filesystem::path& out, const std::filesystem::path& err);

class TToolRunFixture : public ::testing::Test {
protected:
    // The tool's exit status, or -1 when it did not exit by itself.
    TRunResult Run(const std::vector<std::string>& args, const TRedirects& redirects = {}) const {
        const std::filesystem::path out =
            redirects.StdoutTo.empty() ? folder / "out" : redirects.StdoutTo;
        const int status = RunTool(args, redirects, out, folder / "err");
        return {status, Slurp(folder / "out"), Slurp(folder / "err")};
    }

    // Each run fails with status 2 and one line on standard error, and leaves `out` unwritten.
    void ExpectEveryRunRefused(const std::vector<std::vector<std::string>>& cases,
                               const std::filesystem::path& out) const {
        for (const auto& args : cases) {
            SCOPED_TRACE(::testing::PrintToString(args));
            const TRunResult r = Run(args);
            EXPECT_EQ(r.ExitStatus, 2);
            EXPECT_EQ(r.Out, "");
            EXPECT_THAT(r.Err, IsOneLine());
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
