// Runs the quorvel-run tool on small pattern files and checks its line, its exit status and the
// file it writes. The expected boards come from the plain reference step.

#include "tests/support/boards.h"
#include "tests/support/reference_step.h"
#include "tests/support/scratch_folder.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"
#include "tests/patterns/pattern_test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::Glider;
using ::testing::MatchesRegex;

// Runs the built command-line tool through the shell, as a user would, and judges it by its exit
// status, its two output streams and the pattern file it leaves. A test puts its input into the
// fixture's scratch folder, with Save or as raw records, then calls Run, which sends the streams
// to files there and reads them back into a TRunResult. Statuses the tests expect are 0 for
// success and 2 for a refusal or failure.
struct TRunResult {
    // Stays -1 when the command did not end by exiting, so it cannot be mistaken for a real
    // status.
    int ExitStatus = -1;
    std::string Out, Err;
};

std::string Slurp(const fs::path& path) {
    const std::vector<unsigned char> bytes = testing::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

class QuorvelRunTest : public ::testing::Test {
protected:
    // Arguments are quoted for the shell; none of them holds a quote. Standard output goes to
    // `out` unless `stdoutTo` names another file.
    TRunResult Run(const std::vector<std::string>& args, const fs::path& stdoutTo = {}) const {
        std::string command = "'" QUORVEL_RUN_PATH "'";
        for (const std::string& a : args) command += " '" + a + "'";
        // The shell empties `out` and `err` at each run, so a result holds that run's text alone.
        // With `stdoutTo` given, Out is still read from `out` and says nothing about what that run
        // printed.
        command += " >'" + (stdoutTo.empty() ? folder / "out" : stdoutTo).string() + "' 2>'" +
                   (folder / "err").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit status; WEXITSTATUS has a meaning only
        // once WIFEXITED holds.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder / "out"),
                Slurp(folder / "err")};
    }

    fs::path Save(const char* name, const TBoard& board, const TPatternSettings& settings) const {
        const fs::path path = folder / name;
        WritePattern(path, settings, board);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so tests share no files; the cases inside one
    // test do, and overwrite each other's input.
    TScratchFolder folder;
};

// Under the start rule the row of three turns upright and back: each step the middle cell
// survives, two ends die and two cells are born, hence live=3 born=2 after 1 step or 5.
TBoard Blinker() {
    TBoard board;
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    return board;
}

// Each of the four cells has the other three as neighbours and survives, while a dead cell beside
// them sees at most two, so nothing changes.
TBoard Block() {
    TBoard board;
    for (int x : {20, 21})
        for (int y : {20, 21}) board.Cells(x, y) = 1;
    return board;
}

TEST_F(QuorvelRunTest, PrintsTheLastStepsFigures) {
    TPatternSettings showBorn;
    showBorn.ShowBorn = true;
    struct TCase {
        TBoard Board;
        TPatternSettings Settings;
        const char* Generations;
        const char* Figures;
    };
    const TCase cases[] = {
        {Blinker(), {}, "1", "generations=1 live=3 born=2 generation=1"},
        {Blinker(), {}, "5", "generations=5 live=3 born=2 generation=5"},
        {Glider(), {}, "4", "generations=4 live=5 born=2 generation=4"},
        // ShowBorn from the file sets the birth cap: a block's cells all count three.
        {Block(), {}, "2", "generations=2 live=4 born=0 generation=2"},
        {Block(), showBorn, "2", "generations=2 live=4 born=4 generation=2"},
        // Every step finds the board empty, shows its number and starts the count again.
        {TBoard{}, {}, "3", "generations=3 live=0 born=0 generation=1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Figures);
        const TRunResult r = Run({Save("in.quorvel", c.Board, c.Settings), c.Generations});
        EXPECT_EQ(r.ExitStatus, 0) << r.Err;
        // MatchesRegex must match the whole text, so exactly one line is allowed. Only the time
        // per step varies between runs and is left open.
        EXPECT_THAT(r.Out, MatchesRegex(std::string(c.Figures) + " ns_per_step=[0-9]+\n"));
        EXPECT_EQ(r.Err, "");
    }
}

TEST_F(QuorvelRunTest, WritesTheEvolvedBoardWithTheLoadedSettings) {
    // Rule records outside 1..8 are clamped on loading, as the track bars do.
    testing::TRecords records = testing::StartHeader();
    records[RuleRecord(TRuleSlider::BirthNeighbours)] = 0;
    records[RuleRecord(TRuleSlider::DeadAbove)] = 9;
    records[FlagRecord(TPatternFlag::ColourMode)] = 1;
    const TBoard glider = Glider();
    // The cells follow the header directly, in the order the board stores them.
    records.insert(records.end(), glider.Cells.Data.begin(), glider.Cells.Data.end());
    testing::WriteRecords(folder / "in.quorvel", records);

    const fs::path output = folder / "out.quorvel";
    const TRunResult r = Run({(folder / "in.quorvel").string(), "7", output.string()});
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;

    TBoard expected = glider;
    TRuleSet rules = StartRules;
    rules.BirthNeighbours = 1;
    rules.DeadAbove = 8;
    TPaintSettings paint;
    paint.ColourMode = true;
    std::int32_t generation = 1;
    TDiscardingSink sink;
    // Seven steps, the same count as the tool's argument "7", under the clamped rules rather than
    // the 0 and 9 in the records.
    for (int g = 0; g < 7; ++g)
        ReferenceStep(expected, rules, BirthCapShowBornOff, paint, StartAgePalette(), generation,
                      sink);

    TBoard written;
    TMemoryPatternTarget target;
    ReadPattern(output, target, written, StartAgePalette(), sink);
    EXPECT_EQ(written.Cells.Data, expected.Cells.Data);
    EXPECT_EQ(target.Settings.Rules, rules);
    EXPECT_TRUE(target.Settings.ColourMode);
    // 16 header records and 106 * 88 = 9328 cells make 9344 records of 4 bytes, 37376 bytes.
    EXPECT_EQ(fs::file_size(output), 37376u);
}

TEST_F(QuorvelRunTest, RefusesBadArgumentsAndUnreadableInput) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    testing::WriteRecords(folder / "short.quorvel", {100, 82, 3});
    const std::string out = (folder / "new.quorvel").string();
    // The input is good wherever the step count is the fault, so nothing else can cause the
    // refusal. Only plain digits above zero pass: a sign, a leading space, a trailing letter or a
    // number too big for 64 bits does not.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {in},
        {in, "0", out},
        {in, "-1", out},
        {in, "+3", out},
        {in, "3x", out},
        {in, " 3", out},
        {in, "", out},
        {in, "99999999999999999999", out},
        {in, "3", out, "extra"},
        {(folder / "missing.quorvel").string(), "3", out},
        {folder.Path.string(), "3", out},
        {(folder / "short.quorvel").string(), "3", out},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const TRunResult r = Run(args);
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_EQ(r.Out, "");
        EXPECT_THAT(r.Err, MatchesRegex("[^\n]+\n"));
        EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_THAT(Run({(folder / "short.quorvel").string(), "3"}).Err,
                ::testing::HasSubstr("Read beyond end of file"));
}

TEST_F(QuorvelRunTest, LineThatCannotBePrintedIsAFailure) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    // Linux fails every write to /dev/full for lack of space. The input and count are good, so
    // status 2 can come only from the printing.
    const TRunResult r = Run({in, "1"}, "/dev/full");
    EXPECT_EQ(r.ExitStatus, 2);
    EXPECT_THAT(r.Err, MatchesRegex("quorvel-run: [^\n]+\n"));
}

TEST_F(QuorvelRunTest, FailedWriteReportsAndLeavesTheOldFile) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    fs::create_directory(folder / "taken");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // tool runs. A folder with something in it cannot be replaced by a file.
    std::ofstream(folder / "taken" / "inside") << "keep";
    const TRunResult r = Run({in, "2", (folder / "taken").string()});
    EXPECT_EQ(r.ExitStatus, 2);
    // No figures may be printed for a run whose board could not be saved.
    EXPECT_EQ(r.Out, "");
    EXPECT_THAT(r.Err, ::testing::HasSubstr((folder / "taken").string()));
    EXPECT_EQ(Slurp(folder / "taken" / "inside"), "keep");
}

} // namespace
} // namespace quorvel
