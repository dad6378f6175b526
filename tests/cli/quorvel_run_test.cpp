// Runs the quorvel-run tool on small pattern files as a user would and checks its line, its exit
// status, its messages and the files it writes. The expected boards come from the plain
// reference step.

#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"
#include "tests/cli/tool_run_fixture.h"
#include "tests/support/boards.h"
#include "tests/support/reference_step.h"

#include "tests/support/test_pipes.h"

#include <fstream>
#include <optional>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::Glider;
using ::testing::StartsWith;

using testing::Slurp;
using testing::TRunResult;

// Each test puts its input into the fixture's folder, passes an argument list to Run and compares
// the exit status, standard output and standard error it returns. Tests that expect a file read it
// back with ReadPattern, which fills a board and a settings target, or compare its raw bytes.
// Refused runs are checked for exit status 2 and, where an output was named, for the file not
// being there.
class QuorvelRunTest : public testing::TToolRunFixture {};

// Three cells in a row. In a step under the start rule both ends die and two cells are born beside
// the middle one, so the count stays at 3 with 2 born.
TBoard Blinker() {
    TBoard board;
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    return board;
}

// Each cell of this square has the other three as neighbours and lives on, while an empty cell
// beside it sees at most two. Under the start rule the block therefore never changes.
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
    // The live and born figures belong to the last step and are not totals: the blinker has born=2
    // after one step and after five.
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
        // The cases share one file name, so a run must follow its own Save before the next case
        // writes over the input.
        const TRunResult r = Run({Save("in.quorvel", c.Board, c.Settings).string(), c.Generations});
        EXPECT_EQ(r.ExitStatus, 0) << r.Err;
        // The tool's line also carries a time per step that differs from run to run, so a matcher
        // gets the stable figures instead of a comparison of the whole line.
        EXPECT_THAT(r.Out, testing::IsFiguresLine(c.Figures));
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
    // The cells follow the header records directly, in the storage order of Cells.Data.
    records.insert(records.end(), glider.Cells.Data.begin(), glider.Cells.Data.end());
    testing::WriteRecords(folder / "in.quorvel", records);

    const fs::path output = folder / "out.quorvel";
    const TRunResult r = Run({(folder / "in.quorvel").string(), "7", output.string()});
    // This has to stop the test, because the read below needs the output file.
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;

    TBoard expected = glider;
    TRuleSet rules = StartRules;
    // The expected rules hold the clamped values, 0 raised to 1 and 9 lowered to 8. A loader that
    // kept the raw records would fail the comparison of the rules below.
    rules.BirthNeighbours = 1;
    rules.DeadAbove = 8;
    TPaintSettings paint;
    paint.ColourMode = true;
    std::int32_t generation = 1;
    TDiscardingSink sink;
    for (int g = 0; g < 7; ++g)
        ReferenceStep(expected, rules, BirthCapShowBornOff, paint, StartAgePalette(), generation,
                      sink);

    TBoard written;
    TMemoryPatternTarget target;
    // One read gives both halves of the check: the cells go into written and the settings into
    // target.
    ReadPattern(output, target, written, StartAgePalette(), sink);
    EXPECT_EQ(written.Cells.Data, expected.Cells.Data);
    EXPECT_EQ(target.Settings.Rules, rules);
    EXPECT_TRUE(target.Settings.ColourMode);
    // The board has 106 x 88 cells of 4 bytes, which is 37312 bytes; the remaining 64 bytes are
    // the header in front of them.
    EXPECT_EQ(fs::file_size(output), 37376u);
}

TEST_F(QuorvelRunTest, RefusesBadArgumentsAndUnreadableInput) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    // Three records end inside the header, so the file opens but cannot be read to its end.
    testing::WriteRecords(folder / "short.quorvel", {100, 82, 3});
    const std::string out = (folder / "new.quorvel").string();
    // The count must be a positive whole number in plain digits: zero, a sign, a leading space, a
    // trailing letter and an empty text are refused, and so is a number of twenty nines, which
    // does not fit in 64 bits. The last three rows have a good count and an input that is missing,
    // is a folder or ends too early.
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
    ExpectEveryRunRefused(cases, out);
    // The window's bare message, with the name of the file that ends too early.
    EXPECT_EQ(Run({(folder / "short.quorvel").string(), "3"}).Err,
              "quorvel-run: \"" + (folder / "short.quorvel").string() +
                  "\": Read beyond end of file\n");
}

TEST_F(QuorvelRunTest, FailedWriteReportsAndLeavesTheOldFile) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    // A folder stands under the output's name, so no file can be put there. The file inside keeps
    // it from being removed as an empty folder.
    fs::create_directory(folder / "taken");
    std::ofstream(folder / "taken" / "inside") << "keep";
    const TRunResult r = Run({in, "2", (folder / "taken").string()});
    EXPECT_EQ(r.ExitStatus, 2);
    // No figures are printed when the write fails, so a script reading standard output cannot take
    // the run for a finished one.
    EXPECT_EQ(r.Out, "");
    EXPECT_THAT(r.Err, ::testing::HasSubstr((folder / "taken").string()));
    EXPECT_EQ(Slurp(folder / "taken" / "inside"), "keep");
}

TEST_F(QuorvelRunTest, ConvertsToRleAndBack) {
    const std::string in = Save("in.quorvel", Glider(), {}).string();
    const std::string rle = (folder / "glider.rle").string();
    TRunResult r = Run({"--to-rle", in, rle});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "");
    // The RLE covers the inner range, the board of 106 x 88 without its outer ring of one cell on
    // each side: 104 x 86. The P suffix names a bounded plane of the same size.
    EXPECT_THAT(Slurp(rle), ::testing::HasSubstr("x = 104, y = 86, rule = B3/S23:P104,86\n"));

    const fs::path back = folder / "back.quorvel";
    // No --at is needed, since the 104 x 86 box fits the inner range exactly and so brings the
    // glider back to its old cells.
    r = Run({"--from-rle", rle, back.string()});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    TBoard read;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(back, target, read, StartAgePalette(), sink);
    // Whole cell values can be compared here only because the glider's cells have age 1, the age
    // that reading RLE gives to living cells.
    EXPECT_EQ(read.Cells.Data, Glider().Cells.Data);
    EXPECT_EQ(target.Settings, TPatternSettings{});
}

// A rule the program cannot play fails the run, unless --substitute-rule, anywhere among the
// arguments, asks for the start rule in its place.
TEST_F(QuorvelRunTest, ReadsRleAtAGivenCellAndSaysWhatItChanged) {
    // B36 asks for births on 3 and on 6 neighbours, while the program's rules hold a single birth
    // count.
    std::ofstream(folder / "blinker.rle") << "#C a blinker\nx = 3, y = 1, rule = B36/S23\n3o!\n";
    const std::string rle = (folder / "blinker.rle").string();
    const fs::path out = folder / "blinker.quorvel";
    // The value -4,7 begins with a minus sign and must still be taken as the value of --at, not as
    // another option.
    const TRunResult refused = Run({"--from-rle", rle, out.string(), "--at", "-4,7"});
    EXPECT_EQ(refused.ExitStatus, 2);
    EXPECT_EQ(refused.Err, "quorvel-run: the rule \"B36/S23\" is not one this program can play "
                           "(--substitute-rule plays the start rule B3/S23 in its place)\n");
    EXPECT_FALSE(fs::exists(out));

    // The options stand before and between the file names here, unlike in the refused run, so the
    // order of the arguments is tested as well.
    const TRunResult r =
        Run({"--at", "-4,7", "--from-rle", rle, "--substitute-rule", out.string()});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(r.Err, "quorvel-run: note: the rule \"B36/S23\" is not one this program can play; "
                     "the start rule B3/S23 is used instead\n");
    TBoard read;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(out, target, read, StartAgePalette(), sink);
    TBoard expected;
    // The pattern's left end lands on the given cell, so its three cells take x from -4 to -2.
    for (int x : {-4, -3, -2}) expected.Cells(x, 7) = 1;
    EXPECT_EQ(read.Cells.Data, expected.Cells.Data);
}

TEST_F(QuorvelRunTest, WarnsWhenTheRleCannotKeepTheBoard) {
    TBoard board = Glider();
    // Column 100 is the board's last and belongs to the outer ring, which the written RLE does not
    // cover.
    board.Cells(100, 40) = 1;
    TPatternSettings rebirth;
    rebirth.ShowBorn = true;
    // A birth count of 6 lies outside the start rule's survival range of 2 to 3, so showing births
    // changes which cells live on.
    rebirth.Rules.BirthNeighbours = 6;
    const TRunResult r = Run(
        {"--to-rle", Save("in.quorvel", board, rebirth).string(), (folder / "out.rle").string()});
    // Warnings do not fail the run: the status is 0 and the file is written. ElementsAre also
    // fixes their order and allows no further line.
    EXPECT_EQ(r.ExitStatus, 0);
    EXPECT_THAT(
        testing::Lines(r.Err),
        ::testing::ElementsAre(StartsWith("quorvel-run: warning: 1 living cells on the "
                                          "board's outer ring are left out"),
                               StartsWith("quorvel-run: warning: \"Show born blocks\" is on")));
    EXPECT_TRUE(fs::exists(folder / "out.rle"));
}

TEST_F(QuorvelRunTest, MalformedOrOversizedRleIsOneLineAndNoFile) {
    struct TCase {
        const char* Rle;
        const char* Error;
    };
    // Columns count from 1: the cell line of the first case has 9 characters, so its end is column
    // 10, and the 0xFF byte of the second follows five others. In the last case the literal is
    // split after \x7f because the E would otherwise be read as another hex digit of the escape.
    const TCase cases[] = {
        {"x = 3, y = 3\nbo$2bo$3o", "line 2, column 10: the pattern ends without \"!\""},
        {"x = 3, y = 3\nbo$2b\xffo$3o!", "line 2, column 6: unexpected byte 0xFF among the cells"},
        {"x = 200, y = 3\n3o!", "line 1, column 5: the pattern is 200 cells wide; the board "
                                "holds at most 106"},
        {"\x7f"
         "ELF\x01\x02",
         "line 1, column 1: the header line \"x = ..., y = ...\" was "
         "expected before the cells"},
    };
    const fs::path rle = folder / "in.rle";
    const fs::path out = folder / "out.quorvel";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rle);
        // Binary mode keeps the bytes as they stand in the table; text mode on Windows would write
        // each line feed as two bytes.
        std::ofstream(rle, std::ios::binary) << c.Rle;
        const TRunResult r = Run({"--from-rle", rle.string(), out.string()});
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_EQ(r.Err, "quorvel-run: \"" + rle.string() + "\", " + c.Error + "\n");
        EXPECT_FALSE(fs::exists(out));
    }
    std::ofstream(rle) << "x = 3, y = 3\nbo$2bo$3o!";
    // This RLE is well formed, but three columns from 99 reach 101, one past the board's last
    // column.
    const TRunResult r = Run({"--from-rle", rle.string(), out.string(), "--at", "99,0"});
    EXPECT_EQ(r.ExitStatus, 2);
    EXPECT_EQ(r.Err, "quorvel-run: the pattern, 3 x 3 cells, does not fit on the board at 99,0 "
                     "(the board runs from -5,-5 to 100,82)\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(QuorvelRunTest, DrawsABoardAsPng) {
#ifndef QUORVEL_RUN_HAS_PNG
    // The skip returns from the test here, so the code below still has to compile without PNG
    // support.
    GTEST_SKIP() << "built without Qt, so without PNG support";
#endif
    const fs::path png = folder / "board.png";
    const TRunResult r = Run({"--png", Save("in.quorvel", Glider(), {}).string(), png.string()});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    // These eight bytes are the PNG signature. A shorter file makes substr return less and fails
    // the comparison without an exception.
    EXPECT_EQ(Slurp(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(QuorvelRunTest, RefusesBadConversionArguments) {
    const std::string in = Save("in.quorvel", Blinker(), {}).string();
    std::ofstream(folder / "in.rle") << "x = 1, y = 1\no!";
    const std::string rle = (folder / "in.rle").string();
    const std::string out = (folder / "new.out").string();
    const testing::TSilentPipe pipe(folder.Path);
    // The rows cover missing and surplus file names, a value of --at that is absent, incomplete,
    // not a number or too long, a repeated --at, an unknown option and two forms at once. The
    // later rows have good arguments and fail on the files: inputs that cannot be read, and
    // outputs in a folder that does not exist and is not created.
    std::vector<std::vector<std::string>> cases = {
        {"--to-rle", in},
        {"--to-rle", in, out, "extra"},
        {"--from-rle", rle},
        {"--from-rle", rle, out, "--at"},
        {"--from-rle", rle, out, "--at", "3"},
        {"--from-rle", rle, out, "--at", "3,y"},
        {"--from-rle", rle, out, "--at", "3,4,5"},
        {"--from-rle", rle, out, "--where", "3,4"},
        {"--from-rle", "--png", rle, out},
        {"--from-rle", rle, out, "--at", "1,1", "--at", "2,2"},
        {"--from-rle", rle, "--at"},
        {"--png", in},
        {"--to-rle", (folder / "missing.quorvel").string(), out},
        {"--from-rle", (folder / "missing.rle").string(), out},
        {"--from-rle", folder.Path.string(), out},
        {"--from-rle", pipe.Path().string(), out}, // its writer sends nothing: empty RLE
        {"--png", (folder / "missing.quorvel").string(), out},
        {"--to-rle", in, (folder / "no-folder" / "x.rle").string()},
        {"--png", in, (folder / "no-folder" / "x.png").string()},
    };
    // On a system without such a device the optional is empty and the case is left out.
    if (const std::optional<fs::path> zero = ZeroDevice())
        cases.push_back({"--from-rle", zero->string(), out}); // endless: refused at 64 MiB
    ExpectEveryRunRefused(cases, out);
    const TRunResult help = Run({"--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    EXPECT_THAT(help.Out, ::testing::HasSubstr("--from-rle INPUT.rle OUTPUT.quorvel\n"));
    EXPECT_THAT(help.Out, ::testing::HasSubstr("--substitute-rule"));
}

} // namespace
} // namespace quorvel
