#include "bench/reference_step.h"
#include "core/clear_board.h"
#include "core/step.h"
#include "tests/support/recording_sink.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace quorvel {
namespace {

using testing::TPaintRequest;
using testing::TRecordingSink;

class StepTest : public ::testing::Test {
protected:
    TStepReport Run() { return Step(board, rules, birthCap, paint, palette, generation, sink); }
    void SetShowBorn(bool on) {
        paint.ShowBorn = on;
        birthCap = BirthCapFor(on);
    }

    TBoard board;
    TRuleSet rules = StartRules;
    std::int32_t birthCap = BirthCapShowBornOff;
    TPaintSettings paint{false, false, clBlack, clRed, clSilver};
    TAgePalette palette = StartAgePalette();
    std::int32_t generation = 1;
    TRecordingSink sink;
};

TEST_F(StepTest, EmptyBoardPaintsNothingReportsItsGenerationAndResetsTheCounter) {
    generation = 0;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 0, true}));
    EXPECT_TRUE(sink.Requests.empty());
    EXPECT_EQ(generation, 1);
}

TEST_F(StepTest, ClearedBoardShowsTheOldGenerationOnceThenStartsAgainAtOne) {
    board.Cells(10, 10) = 1;
    generation = 40;
    TRecordingSink clearSink;
    ClearBoard(board, paint.BackgroundColour, clearSink);
    EXPECT_EQ(Run().ShownGeneration, 40);
    EXPECT_EQ(generation, 1);
    EXPECT_EQ(Run().ShownGeneration, 1);
}

TEST_F(StepTest, GenerationCountsOnWhileCellsLive) {
    for (int y : {10, 11}) board.Cells(10, y) = board.Cells(11, y) = 1; // a block
    generation = 7;
    const TStepReport r = Run();
    EXPECT_EQ(r.ShownGeneration, 7);
    EXPECT_FALSE(r.Extinct);
    EXPECT_EQ(generation, 8);

    generation = INT_MAX; // wraps instead of overflowing
    Run();
    EXPECT_EQ(generation, INT_MIN);
}

TEST_F(StepTest, LonelyCellDiesWithOneBackgroundRequest) {
    board.Cells(5, 5) = 1;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 1, true}));
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{5, 5, clSilver}}));
    EXPECT_EQ(board.DyingMarks(5, 5), 1);
}

TEST_F(StepTest, BlinkerTurnsWithExactlyFiveRequestsInApplyOrder) {
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    EXPECT_EQ(Run(), (TStepReport{3, 2, 1, false}));
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{10, 10, clSilver},
                                                         {11, 9, clBlack},
                                                         {11, 10, clBlack},
                                                         {11, 11, clBlack},
                                                         {12, 10, clSilver}}));
    for (int y : {9, 10, 11}) EXPECT_EQ(board.Cells(11, y), 2);
    EXPECT_EQ(board.Cells(10, 10), 0);
}

TEST_F(StepTest, ColourModePaintsLivingCellsByAge) {
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    paint.ColourMode = true;
    Run();
    ASSERT_EQ(sink.Requests.size(), 5u);
    for (int k : {1, 2, 3}) EXPECT_EQ(sink.Requests[k].Colour, clNavy);

    // Age 13 takes the thirteenth colour; a stored value above 13 lives on as age 1.
    TBoard block;
    board = block;
    for (int y : {10, 11}) board.Cells(10, y) = board.Cells(11, y) = 12;
    board.Cells(11, 11) = INT_MAX;
    sink.Requests.clear();
    Run();
    EXPECT_EQ(board.Cells(10, 10), 13);
    EXPECT_EQ(board.Cells(11, 11), 1);
    EXPECT_EQ(sink.Requests[0], (TPaintRequest{10, 10, Age13Colour}));
    EXPECT_EQ(sink.Requests[3], (TPaintRequest{11, 11, clBlack}));
}

TEST_F(StepTest, AgesRunThroughThirteenValuesAndStartAgain) {
    for (int y : {10, 11}) board.Cells(10, y) = board.Cells(11, y) = 1;
    for (int k = 2; k <= 13; ++k) {
        Run();
        ASSERT_EQ(board.Cells(10, 10), k);
    }
    Run();
    EXPECT_EQ(board.Cells(10, 10), 1);
}

TEST_F(StepTest, CentreOnlyMaskCountsTheCellItself) {
    rules.NeighbourMask = {};
    rules.NeighbourMask[C] = true;
    board.Cells(20, 20) = 1;
    Run();
    EXPECT_EQ(board.Cells(20, 20), 0) << "count 1 is below DeadBelow 2";

    rules.BirthNeighbours = 1;
    rules.DeadBelow = 1;
    board.Cells(20, 20) = 1;
    const TStepReport r = Run();
    EXPECT_EQ(r.LiveCount, 1) << "an empty cell counts 0, so nothing is born";
    EXPECT_EQ(r.BornCount, 0);
}

TEST_F(StepTest, EmptyMaskKillsEveryLivingCellAndBearsNone) {
    rules.NeighbourMask = {};
    rules.BirthNeighbours = 1;
    for (int x = 0; x < 10; ++x) board.Cells(x, 5) = 1;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 1, true}));
}

TEST_F(StepTest, EightOfNineBearsAndNineKillsUnderDeadAbove8) {
    rules.NeighbourMask.fill(true);
    rules.BirthNeighbours = 8;
    rules.DeadAbove = 8;
    rules.DeadBelow = 1;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) board.Cells(30 + dx, 30 + dy) = 1;
    Run();
    EXPECT_EQ(board.Cells(30, 30), 2) << "eight living neighbours and itself empty: born";

    TBoard full;
    board = full;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) board.Cells(30 + dx, 30 + dy) = 1;
    Run();
    EXPECT_EQ(board.Cells(30, 30), 0) << "a count of 9 is above DeadAbove 8";
}

TEST_F(StepTest, ShowBornRepaintsALivingCellThatIsBothMarked) {
    SetShowBorn(true);
    rules.BirthNeighbours = 5;
    rules.DeadAbove = 3;
    board.Cells(40, 40) = 4;
    for (int x : {39, 40, 41}) board.Cells(x, 39) = 1;
    board.Cells(39, 40) = board.Cells(41, 40) = 1;

    const TStepReport r = Run();
    std::vector<TPaintRequest> atCentre;
    for (const auto& q : sink.Requests)
        if (q.X == 40 && q.Y == 40) atCentre.push_back(q);
    EXPECT_EQ(atCentre,
              (std::vector<TPaintRequest>{{40, 40, clSilver}, {40, 40, clBlack}, {40, 40, clRed}}));
    EXPECT_EQ(board.Cells(40, 40), 2) << "died, was born again and aged";
    // (40, 40) and (40, 39) count five and are both marked; the other four count three and live.
    EXPECT_EQ(r.LiveCount, 6);
    EXPECT_EQ(r.BornCount, 2);
    EXPECT_EQ(board.Cells(40, 39), 2);
}

TEST_F(StepTest, ShowBornMarksASurvivorWithThreeNeighboursWithoutRebirth) {
    SetShowBorn(true);
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    board.Cells(11, 11) = 6;
    // (11, 10) has neighbours (10,10), (12,10), (11,11): three, so it survives and is marked.
    Run();
    EXPECT_EQ(board.Cells(11, 10), 2);
    EXPECT_EQ(board.BornMarks(11, 10), 1);
    std::vector<TPaintRequest> atCell;
    for (const auto& q : sink.Requests)
        if (q.X == 11 && q.Y == 10) atCell.push_back(q);
    EXPECT_EQ(atCell, (std::vector<TPaintRequest>{{11, 10, clBlack}, {11, 10, clRed}}));

    // Without ShowBorn only empty cells can be marked.
    TBoard again;
    board = again;
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    board.Cells(11, 11) = 6;
    SetShowBorn(false);
    Run();
    EXPECT_EQ(board.BornMarks(11, 10), 0);
}

TEST_F(StepTest, OuterRingIsReadButNeverChangedPaintedOrCounted) {
    for (int y : {9, 10, 11}) board.Cells(-5, y) = 1;
    board.Cells(100, 82) = 1;
    for (int k = 0; k < 3; ++k) {
        sink.Requests.clear();
        const TStepReport r = Run();
        for (const auto& q : sink.Requests) ASSERT_TRUE(InInnerRange(q.X, q.Y)) << q;
        if (k == 0) {
            EXPECT_EQ(board.Cells(-4, 10), 2) << "born from the three ring cells";
            EXPECT_EQ(r.LiveCount, 1);
        }
    }
    for (int y : {9, 10, 11}) EXPECT_EQ(board.Cells(-5, y), 1);
    EXPECT_EQ(board.Cells(100, 82), 1);
}

TEST_F(StepTest, NegativeValuesNeitherCountNorDieNorAgeButCarryBornMarks) {
    SetShowBorn(true);
    board.Cells(50, 50) = -1;
    for (int x : {49, 50, 51}) board.Cells(x, 49) = -3; // would be three neighbours if counted
    board.Cells(49, 51) = board.Cells(50, 51) = board.Cells(51, 51) = 1;
    board.Cells(49, 50) = board.Cells(51, 50) = 0;

    Run();
    EXPECT_EQ(board.Cells(50, 50), -1);
    EXPECT_EQ(board.BornMarks(50, 50), 1) << "three living neighbours below it";
    EXPECT_EQ(board.DyingMarks(50, 50), 0);
    for (int x : {49, 50, 51}) EXPECT_EQ(board.Cells(x, 49), -3);
    EXPECT_EQ(board.Cells(50, 48), 0) << "negative cells are not counted";
    bool bornPainted = false;
    for (const auto& q : sink.Requests) bornPainted |= q == TPaintRequest{50, 50, clRed};
    EXPECT_TRUE(bornPainted);
}

TEST_F(StepTest, LargeValuesCountAsLivingAndCanDie) {
    board.Cells(60, 60) = 1000;
    Run();
    EXPECT_EQ(board.Cells(60, 60), 0);
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{60, 60, clSilver}}));
}

// The library's step against the plain one, over random boards, rules and flags, with values
// outside 0..13 and living cells in the outer ring.
TEST(StepMatchesReference, OnRandomBoardsAndRules) {
    std::mt19937 rng(20261224);
    std::uniform_int_distribution<int> rule(1, 8), coin(0, 1), pick(0, 99);
    const TAgePalette palette = StartAgePalette();
    for (int round = 0; round < 200; ++round) {
        TBoard a;
        const int density = pick(rng);
        for (auto& v : a.Cells.Data) {
            const int r = pick(rng);
            v = r >= density ? 0 : (r % 17 == 0 ? -(r % 3) - 1 : (r % 23 == 0 ? INT_MAX : r % 14));
        }
        TBoard b = a;
        TRuleSet rules{rule(rng), rule(rng), rule(rng), {}};
        for (auto&& f : rules.NeighbourMask) f = coin(rng);
        const bool showBorn = coin(rng);
        const TPaintSettings paint{bool(coin(rng)), showBorn, clBlack, clRed, clSilver};
        std::int32_t genA = round, genB = round;
        for (int step = 0; step < 3; ++step) {
            TRecordingSink sa, sb;
            const auto ra = Step(a, rules, BirthCapFor(showBorn), paint, palette, genA, sa);
            const auto rb =
                ReferenceStep(b, rules, BirthCapFor(showBorn), paint, palette, genB, sb);
            ASSERT_EQ(ra, rb) << "round " << round;
            ASSERT_EQ(genA, genB);
            ASSERT_EQ(sa.Requests, sb.Requests) << "round " << round;
            ASSERT_EQ(a.Cells.Data, b.Cells.Data) << "round " << round;
            ASSERT_EQ(a.BornMarks.Data, b.BornMarks.Data);
            ASSERT_EQ(a.DyingMarks.Data, b.DyingMarks.Data);
        }
    }
}

} // namespace
} // namespace quorvel
