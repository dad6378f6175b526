// The hexagonal and von Neumann rules as a general Life program plays them: a 16 x 16 soup on the
// bounded plane of the inner range, read from RLE and stepped 30 generations, has bgolly's
// population at every generation and its pattern at the end. The figures were recorded from
// bgolly 3.3 (Debian's golly) on the same RLE.

#include "cli/rle_conversion.h"
#include "core/step.h"
#include "patterns/rle/rle_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quorvel {
namespace {

constexpr char Soup[] =
    "obbbbboboooobobb$obbbobboooobobbb$oobbbbooobobbobb$bbbbbbooobobbbob$bbbbooooobbobbbo$"
    "booobboooobbbooo$bbbooboobbobbboo$bbbobooooobobbbb$bbobbbobbbooobbo$obbboobobobobbob$"
    "bbbbbbbbbbobobbb$oobbbbboobboboob$ooooobbbbbobbooo$boooobbbbbbbobob$bbooobbbbobobobb$"
    "bbbobbbbobboobob!";

struct TPeerRun {
    const char* Rule;
    std::vector<int> Populations; // generations 0 to 30
    const char* Last;             // generation 30, as bgolly writes it
};

const TPeerRun PeerRuns[] = {
    {"B2/S34H",
     {105, 100, 101, 83, 80, 84, 76, 71, 82, 68, 68, 67, 64, 60, 72, 70,
      77,  75,  85,  78, 76, 78, 73, 82, 77, 67, 62, 71, 63, 79, 68},
     "x = 21, y = 20\n9bo3bo$9b2obo2bo$9bo$4bo4b3o4bo$3b2o3bo4bobo$2bobo2bo6b2o$3bobob3o$6b\n"
     "3obobo2bo4bo$9bobo3bo2b2o$bo3b2obo2bob3obo$7bobobo2bo$2obo2bo5b2o$obo\n"
     "5bo6bo$b2o5bo4$10bo$12bo$11bo!"},
    {"B3/S23V",
     {105, 63, 38, 29, 25, 25, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24,
      24,  24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24},
     "x = 9, y = 8\n4o$ob2o$3o$2o$2o$2o5b2o$2o5b2o$2o!"},
};

using TCells = std::vector<std::pair<int, int>>;

// The living cells, moved so that their bounding box starts at 0, 0.
TCells Normalised(TCells cells) {
    int left = INT32_MAX, top = INT32_MAX;
    for (const auto& [x, y] : cells) left = std::min(left, x), top = std::min(top, y);
    for (auto& [x, y] : cells) x -= left, y -= top;
    std::sort(cells.begin(), cells.end());
    return cells;
}

TCells LivingCells(const TBoard& board) {
    TCells cells;
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y)
            if (board.Cells(x, y) > 0) cells.emplace_back(x, y);
    return cells;
}

TEST(NeighbourhoodRulesTest, ThirtyGenerationsMatchAGeneralLifeProgram) {
    for (const TPeerRun& run : PeerRuns) {
        SCOPED_TRACE(run.Rule);
        std::ostringstream notes;
        const std::string rle =
            std::string("x = 16, y = 16, rule = ") + run.Rule + ":P104,86\n" + Soup + "\n";
        TLoadedPattern pattern = ConvertRleText(rle, "soup.rle", {}, notes);
        EXPECT_EQ(notes.str(), "");

        std::vector<int> populations{int(LivingCells(pattern.Board).size())};
        std::int32_t generation = 1;
        TDiscardingSink sink;
        TPaintSettings paint;
        for (int g = 1; g <= 30; ++g) {
            const TStepReport report =
                Step(pattern.Board, pattern.Settings.Rules, BirthCapFor(pattern.Settings.ShowBorn),
                     paint, StartAgePalette(), generation, sink);
            populations.push_back(report.LiveCount);
        }
        EXPECT_EQ(populations, run.Populations);

        const auto last = std::get<TRlePattern>(ReadRle(run.Last, BoardColumns, BoardRows));
        TCells expected;
        for (const TPatternCell& c : last.LivingCells) expected.emplace_back(c.X, c.Y);
        EXPECT_EQ(Normalised(LivingCells(pattern.Board)), Normalised(expected));
    }
}

} // namespace
} // namespace quorvel
