// What the tool reads and writes: RLE wherever a pattern is read, told by its text; RLE written
// where the output's name asks for it; standard input and output for "-"; an output that is the
// input itself refused where it would change its format; names in messages that cannot break
// the line.

#include "tests/cli/tool_run_fixture.h"
#include "tests/support/boards.h"

#include <algorithm>
#include <fstream>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::Quoted;
using testing::Slurp;
using ::testing::StartsWith;
using testing::TRunResult;

class ToolInputOutputTest : public testing::TToolRunFixture {
protected:
    // The same glider, as a pattern file and as RLE put on the board where the file has it.
    fs::path GliderFile() const { return Save("glider.quorvel", testing::Glider(), {}); }
    fs::path GliderRle(const char* name = "glider.rle") const {
        std::ofstream(folder / name) << "#N Glider\n#C from a collection\nx = 3, y = 3, rule = "
                                        "B3/S23\nbo$2bo$3o!\n";
        return folder / name;
    }
    // The top-left cell of the glider's box on the board.
    static std::string GliderAt() { return "40,40"; }

    static std::string Figures(const TRunResult& r) { return r.Out.substr(0, r.Out.find(" ns_")); }
};

// Names in any script are the files' names, as given, on every system; messages show them so.
TEST_F(ToolInputOutputTest, NamesInAnyScriptAreReadAndWritten) {
    const auto utf8 = [](const fs::path& path) {
        const std::u8string name = path.u8string();
        return std::string(name.begin(), name.end());
    };
    const fs::path in = folder / fs::path(u8"Планер.quorvel");
    const fs::path out = folder / fs::path(u8"Через чотири.quorvel");
    fs::copy_file(GliderFile(), in);
    TRunResult r = Run({utf8(in), "4", utf8(out)});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_TRUE(fs::exists(out));
    Run({GliderFile().string(), "4", (folder / "expected.quorvel").string()});
    EXPECT_EQ(Slurp(out), Slurp(folder / "expected.quorvel"));

    const fs::path missing = folder / fs::path(u8"Немає.quorvel");
    r = Run({utf8(missing), "4"});
    EXPECT_EQ(r.ExitStatus, 2);
    EXPECT_THAT(r.Err, StartsWith("quorvel-run: Cannot open file " + Quoted(utf8(missing))));
}

// Every form that reads a pattern reads RLE as well, by its text and not by its name, and the
// run form writes RLE when the output's name ends in .rle.
TEST_F(ToolInputOutputTest, RleIsReadWhereverAPatternIsRead) {
    const std::string file = GliderFile().string(), at = GliderAt();
    const std::string rle = GliderRle().string(), unnamed = GliderRle("glider.txt").string();
    const TRunResult fromFile = Run({file, "9"});
    ASSERT_EQ(fromFile.ExitStatus, 0) << fromFile.Err;
    for (const std::string& input : {rle, unnamed}) {
        SCOPED_TRACE(input);
        const TRunResult r = Run({input, "9", "--at", at});
        EXPECT_EQ(r.ExitStatus, 0) << r.Err;
        EXPECT_EQ(Figures(r), Figures(fromFile));

        const fs::path png = folder / "from-rle.png", fromFilePng = folder / "from-file.png";
#ifdef QUORVEL_RUN_HAS_PNG
        EXPECT_EQ(Run({"--png", input, png.string(), "--at", at}).ExitStatus, 0);
        EXPECT_EQ(Run({"--png", file, fromFilePng.string()}).ExitStatus, 0);
        EXPECT_EQ(Slurp(png), Slurp(fromFilePng));
#endif
        EXPECT_EQ(Run({"--to-rle", "--at", at, input, (folder / "again.rle").string()}).ExitStatus,
                  0);
        EXPECT_EQ(Run({"--to-rle", file, (folder / "expected.rle").string()}).ExitStatus, 0);
        EXPECT_EQ(Slurp(folder / "again.rle"), Slurp(folder / "expected.rle"));
    }

    // RLE in, 4 generations, RLE out: the glider one cell down and to the right.
    const fs::path out = folder / "later.RLE";
    EXPECT_EQ(Run({rle, "4", out.string(), "--at", at}).ExitStatus, 0);
    EXPECT_EQ(Run({file, "4", (folder / "later.quorvel").string()}).ExitStatus, 0);
    EXPECT_EQ(
        Run({"--to-rle", (folder / "later.quorvel").string(), (folder / "expected.rle").string()})
            .ExitStatus,
        0);
    EXPECT_EQ(Slurp(out), Slurp(folder / "expected.rle"));
    EXPECT_THAT(Slurp(out), HasSubstr("x = 104, y = 86, rule = B3/S23:P104,86\n"));

    // --at places RLE; a pattern file has its own places.
    const TRunResult misplaced = Run({file, "3", "--at", "1,1"});
    EXPECT_EQ(misplaced.ExitStatus, 2);
    EXPECT_EQ(misplaced.Err,
              "quorvel-run: --at places an RLE pattern, and \"" + file + "\" is a pattern file\n");
}

// "-" is standard input on every form, and standard output for every output; the run's line then
// goes to standard error, so that standard output holds the file alone.
TEST_F(ToolInputOutputTest, DashIsStandardInputAndOutputOnEveryForm) {
    const fs::path file = GliderFile(), rle = GliderRle();
    const fs::path got = folder / "stdout";
    const std::string at = GliderAt();

    TRunResult r = Run({"-", "4"}, {.StdinFrom = file});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_THAT(r.Out, StartsWith("generations=4 live=5 born=2 generation=4 ns_per_step="));

    r = Run({"-", "4", "-"}, {.StdinFrom = file, .StdoutTo = got});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_THAT(r.Err, testing::IsFiguresLine("generations=4 live=5 born=2 generation=4"));
    Run({file.string(), "4", (folder / "expected.quorvel").string()});
    EXPECT_EQ(Slurp(got), Slurp(folder / "expected.quorvel"));

    // RLE from standard input comes back as RLE: the output is of the input's kind.
    r = Run({"-", "4", "-", "--at", at}, {.StdinFrom = rle, .StdoutTo = got});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    Run({"--to-rle", (folder / "expected.quorvel").string(), (folder / "expected.rle").string()});
    EXPECT_EQ(Slurp(got), Slurp(folder / "expected.rle"));

    r = Run({"--to-rle", "-", "-"}, {.StdinFrom = file, .StdoutTo = got});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    Run({"--to-rle", file.string(), (folder / "expected.rle").string()});
    EXPECT_EQ(Slurp(got), Slurp(folder / "expected.rle"));

    r = Run({"--from-rle", "-", "-", "--at", at}, {.StdinFrom = rle, .StdoutTo = got});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(Slurp(got), Slurp(file));

#ifdef QUORVEL_RUN_HAS_PNG
    r = Run({"--png", "-", "-"}, {.StdinFrom = file, .StdoutTo = got});
    EXPECT_EQ(r.ExitStatus, 0) << r.Err;
    Run({"--png", file.string(), (folder / "expected.png").string()});
    EXPECT_EQ(Slurp(got), Slurp(folder / "expected.png"));
#endif

    // Malformed RLE on standard input is named as such.
    std::ofstream(folder / "bad.rle") << "x = 3, y = 3\nbo$2bko$3o!";
    r = Run({"--from-rle", "-", (folder / "new.quorvel").string()},
            {.StdinFrom = folder / "bad.rle"});
    EXPECT_EQ(r.Err,
              "quorvel-run: standard input, line 2, column 6: unexpected \"k\" among the cells\n");

    r = Run({"--version"});
    EXPECT_EQ(r.ExitStatus, 0);
    EXPECT_EQ(r.Out, "quorvel-run 2.0\n");
}

// Writing over the input in another format would destroy it, under any of its names; writing it
// in its own format (a run saved over its start) is what the user asked for.
TEST_F(ToolInputOutputTest, OutputThatIsTheInputIsRefusedWhereTheFormatsDiffer) {
    const fs::path file = GliderFile(), rle = GliderRle(), text = GliderRle("glider.txt");
    const fs::path link = folder / "also-glider.rle";
    fs::create_hard_link(rle, link);
    const std::string fileBytes = Slurp(file), rleBytes = Slurp(rle), textBytes = Slurp(text);
    const std::string sameRle = (folder / "." / "glider.rle").string();
    struct TCase {
        std::vector<std::string> Args;
        std::string Message;
    };
    const TCase cases[] = {
        {{"--from-rle", rle.string(), rle.string()},
         Quoted(rle.string()) +
             " is also the input, which holds RLE; writing a pattern file over it would lose it"},
        {{"--from-rle", rle.string(), link.string()}, Quoted(link.string()) + " is also the input"},
        {{"--from-rle", rle.string(), sameRle}, Quoted(sameRle) + " is also the input"},
        {{"--to-rle", file.string(), file.string()},
         Quoted(file.string()) +
             " is also the input, which holds a pattern file; writing RLE over it would lose it"},
        {{rle.string(), "3", link.string() + ".quorvel"}, ""}, // another file: no refusal
        {{rle.string(), "3", rle.string() + "x"}, ""},
#ifdef QUORVEL_RUN_HAS_PNG
        {{"--png", file.string(), file.string()}, "writing a PNG picture over it"},
#endif
        // The run form writes RLE only to a name ending in .rle.
        {{text.string(), "3", text.string()}, "writing a pattern file over it"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const TRunResult r = Run(c.Args);
        if (c.Message.empty()) {
            EXPECT_EQ(r.ExitStatus, 0) << r.Err;
            continue;
        }
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_THAT(r.Err, StartsWith("quorvel-run: \""));
        EXPECT_THAT(r.Err, HasSubstr(c.Message));
        EXPECT_EQ(Slurp(file), fileBytes);
        EXPECT_EQ(Slurp(rle), rleBytes);
        EXPECT_EQ(Slurp(text), textBytes);
    }

    // In its own format the input may be replaced: the run's result takes its place.
    const fs::path expected = folder / "expected.quorvel";
    EXPECT_EQ(Run({file.string(), "4", expected.string()}).ExitStatus, 0);
    EXPECT_EQ(Run({file.string(), "4", file.string()}).ExitStatus, 0);
    EXPECT_EQ(Slurp(file), Slurp(expected));
    EXPECT_EQ(Run({rle.string(), "4", rle.string()}).ExitStatus, 0);
    EXPECT_THAT(Slurp(rle), HasSubstr("x = 104, y = 86"));
}

// A name with a line break or an escape sequence is shown escaped: the error stays one line,
// and nothing reaches the terminal as a command.
TEST_F(ToolInputOutputTest, NamesInMessagesShowControlCharactersEscaped) {
    const std::string raw = "two\nlines\x1B[2J.quorvel", shown = "two\\nlines\\x1B[2J.quorvel";
    const std::string in = GliderFile().string(), missing = (folder / raw).string();
    const std::string missingShown = (folder / shown).string();
    const std::string out = (folder / raw / "out.quorvel").string();
    const std::string outShown = (folder / shown / "out.quorvel").string();
    std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{missing, "3"}, "Cannot open file \"" + missingShown + "\". "},
        {{"--to-rle", missing, (folder / "x.rle").string()},
         "Cannot open file \"" + missingShown + "\""},
        {{in, "3", out}, "Cannot create file \"" + outShown + "\""},
    };
    // Windows takes no control characters in a name: there no such file can be read.
    const std::string badRle = (folder / (raw + ".rle")).string();
    if (std::ofstream(folder / (raw + ".rle")) << "x = 3, y = 3\nbo$2bko$3o!")
        cases.push_back({{"--from-rle", badRle, (folder / "x.quorvel").string()},
                         "\"" + missingShown + ".rle\", line 2, column 6: "});
    const std::string rle = (folder / (raw + "-glider.rle")).string();
    if (std::ofstream(rle) << "x = 3, y = 1\n3o!\n")
        cases.push_back(
            {{"--from-rle", rle, rle},
             Quoted(missingShown + "-glider.rle") + " is also the input, which holds RLE"});
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const TRunResult r = Run(args);
        EXPECT_EQ(r.ExitStatus, 2);
        EXPECT_THAT(r.Err, StartsWith("quorvel-run: " + message));
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err;
        EXPECT_EQ(r.Err.find('\x1B'), std::string::npos);
    }
}

} // namespace
} // namespace quorvel
