/*
 * Checks one generation step in two ways. Small hand-made boards fix the exact cells, marks,
 * reports and paint requests, and then each step kernel runs beside a plain reference step on
 * random and long-running boards. Throughout, a step changes the board and the generation counter
 * in place, leaves its born and dying marks on the board, and sends its paint requests to a sink
 * in board order. The random cases come from fixed seeds, so a failing round can be run again.
 */
#include "core/clear_board.h"
#include "core/step.h"
#include "tests/support/boards.h"
#include "tests/support/recording_sink.h"
#include "tests/support/reference_step.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>
#include <string>

namespace quorvel {
namespace {

using testing::TPaintRequest;
using testing::TRecordingSink;

// Holds everything a step needs, so that a test changes only the members it is about. googletest
// builds a new fixture for each test, so no board or counter carries over.
class StepTest : public ::testing::Test {
protected:
    TStepReport Run() { return Step(board, rules, birthCap, paint, palette, generation, sink); }
    // The step takes the birth cap as an argument apart from the paint settings, so both are
    // changed together; ShowBorn alone would leave the cap at its old value.
    void SetShowBorn(bool on) {
        paint.ShowBorn = on;
        birthCap = BirthCapFor(on);
    }

    TBoard board;
    TRuleSet rules = StartRules;
    std::int32_t birthCap = BirthCapShowBornOff;
    // In order: colour mode off, ShowBorn off, then the colours for living cells, born marks and
    // background.
    TPaintSettings paint{false, false, clBlack, clRed, clSilver};
    TAgePalette palette = StartAgePalette();
    std::int32_t generation = 1;
    // Requests pile up over several runs, so a test that looks at a later step alone clears them
    // first.
    TRecordingSink sink;
};

// The report carries the counter's value from before the step. With no living cell left the
// counter then goes to 1, here from 0.
TEST_F(StepTest, EmptyBoardPaintsNothingReportsItsGenerationAndResetsTheCounter) {
    generation = 0;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 0, true}));
    EXPECT_TRUE(sink.Requests.empty());
    EXPECT_EQ(generation, 1);
}

// Clearing the board does not touch the counter. The next step still reports 40, finds nothing
// alive and sets the counter to 1, which the step after it reports.
TEST_F(StepTest, ClearedBoardShowsTheOldGenerationOnceThenStartsAgainAtOne) {
    board.Cells(10, 10) = 1;
    generation = 40;
    TRecordingSink clearSink;
    ClearBoard(board, paint.BackgroundColour, clearSink);
    EXPECT_EQ(Run().ShownGeneration, 40);
    EXPECT_EQ(generation, 1);
    EXPECT_EQ(Run().ShownGeneration, 1);
}

// A block never changes under the start rules, so the board cannot die out and reset the counter
// while its counting, and its wrap from INT_MAX to INT_MIN, is checked.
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

// The dying mark outlasts the step: the cell is already 0, but its mark still tells that it died
// in this one.
TEST_F(StepTest, LonelyCellDiesWithOneBackgroundRequest) {
    board.Cells(5, 5) = 1;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 1, true}));
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{5, 5, clSilver}}));
    EXPECT_EQ(board.DyingMarks(5, 5), 1);
}

// The requests come by x, then y, with deaths and living cells mixed, not grouped. The report
// reads three alive, two born, generation 1, not extinct.
TEST_F(StepTest, BlinkerTurnsWithExactlyFiveRequestsInApplyOrder) {
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    EXPECT_EQ(Run(), (TStepReport{3, 2, 1, false}));
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{10, 10, clSilver},
                                                         {11, 9, clBlack},
                                                         {11, 10, clBlack},
                                                         {11, 11, clBlack},
                                                         {12, 10, clSilver}}));
    // Cells born in a step also age in it: the two new ones go from 0 to 1 to 2, the same value as
    // the middle cell that lived on from 1.
    for (int y : {9, 10, 11}) EXPECT_EQ(board.Cells(11, y), 2);
    EXPECT_EQ(board.Cells(10, 10), 0);
}

TEST_F(StepTest, ColourModePaintsLivingCellsByAge) {
    for (int x : {10, 11, 12}) board.Cells(x, 10) = 1;
    paint.ColourMode = true;
    Run();
    ASSERT_EQ(sink.Requests.size(), 5u);
    // Requests 0 and 4 are the two deaths. The three between are painted after ageing, so they
    // take the colour of age 2, which is navy.
    for (int k : {1, 2, 3}) EXPECT_EQ(sink.Requests[k].Colour, clNavy);

    // Age 13 takes the thirteenth colour; a stored value above 13 lives on as age 1.
    TBoard block;
    // Assigning an empty board also drops the marks left by the blinker's step.
    board = block;
    for (int y : {10, 11}) board.Cells(10, y) = board.Cells(11, y) = 12;
    board.Cells(11, 11) = INT_MAX;
    sink.Requests.clear();
    Run();
    EXPECT_EQ(board.Cells(10, 10), 13);
    EXPECT_EQ(board.Cells(11, 11), 1);
    // The block's four cells are painted as (10, 10), (10, 11), (11, 10), (11, 11), so requests 0
    // and 3 are the cell that reached 13 and the one that went back to 1.
    EXPECT_EQ(sink.Requests[0], (TPaintRequest{10, 10, Age13Colour}));
    EXPECT_EQ(sink.Requests[3], (TPaintRequest{11, 11, clBlack}));
}

// Twelve steps take the block from 1 to 13, and the thirteenth brings it back to 1 rather than to
// 14.
TEST_F(StepTest, AgesRunThroughThirteenValuesAndStartAgain) {
    for (int y : {10, 11}) board.Cells(10, y) = board.Cells(11, y) = 1;
    for (int k = 2; k <= 13; ++k) {
        Run();
        ASSERT_EQ(board.Cells(10, 10), k);
    }
    Run();
    EXPECT_EQ(board.Cells(10, 10), 1);
}

// With only C in the mask, a living cell counts 1 and an empty one 0, whatever stands around them.
TEST_F(StepTest, CentreOnlyMaskCountsTheCellItself) {
    rules.NeighbourMask = {};
    rules.NeighbourMask[C] = true;
    board.Cells(20, 20) = 1;
    Run();
    EXPECT_EQ(board.Cells(20, 20), 0) << "count 1 is below DeadBelow 2";

    // Now the living cell's count of 1 is no longer below DeadBelow, so it lives. It also equals
    // BirthNeighbours, but ShowBorn is off and the cell is not empty, so it is not counted as
    // born.
    rules.BirthNeighbours = 1;
    rules.DeadBelow = 1;
    board.Cells(20, 20) = 1;
    const TStepReport r = Run();
    EXPECT_EQ(r.LiveCount, 1) << "an empty cell counts 0, so nothing is born";
    EXPECT_EQ(r.BornCount, 0);
}

// Each count is 0: below DeadBelow for the ten living cells, and never equal to the one neighbour
// a birth needs here.
TEST_F(StepTest, EmptyMaskKillsEveryLivingCellAndBearsNone) {
    rules.NeighbourMask = {};
    rules.BirthNeighbours = 1;
    for (int x = 0; x < 10; ++x) board.Cells(x, 5) = 1;
    EXPECT_EQ(Run(), (TStepReport{0, 0, 1, true}));
}

// The full mask includes the cell itself, so counts reach 9. The ring of eight gives the empty
// middle cell 8, enough for a birth; filling the middle makes its count 9, and it dies.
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

// The centre has five living neighbours: above DeadAbove 3, so it is marked dying, and equal to
// BirthNeighbours 5, so it is marked born as well.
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
    // First the death in the background colour, then the living cell, then the born mark. Deaths
    // are applied before births, so the value goes 4, 0, 1 and, after ageing, 2; the other order
    // would leave the cell empty.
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
    // No background request comes first, which shows that the cell was never taken off the board,
    // unlike one that is marked both dying and born.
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

// Ring cells serve as neighbours only. The three at x = -5 bear (-4, 10), yet the report counts
// that one cell alone, and the single cell in the corner stays although it has no neighbours.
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

// The cell at (50, 50) has three negative cells on one side and three living ones on the other.
// Its count is 3, not 6, so it gets a born mark and the born colour, but its value stays -1.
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

// Any value above zero is a living cell, not just the ages 1 to 13, so a lone 1000 dies like a
// lone 1.
TEST_F(StepTest, LargeValuesCountAsLivingAndCanDie) {
    board.Cells(60, 60) = 1000;
    Run();
    EXPECT_EQ(board.Cells(60, 60), 0);
    EXPECT_EQ(sink.Requests, (std::vector<TPaintRequest>{{60, 60, clSilver}}));
}

// With a discarding sink the step leaves out its painting pass and nothing else.
TEST(StepWithDiscardingSink, ChangesTheBoardAsAPaintedStepDoes) {
    TBoard painted = testing::RandomSoup(0.5), discarded = painted;
    std::int32_t genPainted = 1, genDiscarded = 1;
    const TPaintSettings paint{true, true, clBlack, clRed, clSilver};
    for (int step = 0; step < 50; ++step) {
        TRecordingSink recording;
        TDiscardingSink discarding;
        const auto r = Step(painted, testing::BusyRules, BirthCapShowBornOn, paint,
                            StartAgePalette(), genPainted, recording);
        ASSERT_EQ(StepWith(discarded, testing::BusyRules, BirthCapShowBornOn, paint,
                           StartAgePalette(), genDiscarded, discarding),
                  r);
        // Each step must have painted something; otherwise the two runs would not differ in the
        // pass that is being left out.
        ASSERT_FALSE(recording.Requests.empty());
        ASSERT_EQ(discarded.Cells.Data, painted.Cells.Data) << "step " << step;
        ASSERT_EQ(discarded.BornMarks.Data, painted.BornMarks.Data);
        ASSERT_EQ(discarded.DyingMarks.Data, painted.DyingMarks.Data);
        ASSERT_EQ(genDiscarded, genPainted);
    }
}

// Every kernel against the plain step: the same cells, marks, report, generation and paint
// requests in the same order, step after step.
class StepMatchesReference : public ::testing::TestWithParam<TStepKernel> {
protected:
    // A skip in SetUp keeps the test body from running, so a kernel this machine cannot run shows
    // up as skipped and not as failed.
    void SetUp() override {
        if (!StepKernelSupported(GetParam()))
            GTEST_SKIP() << StepKernelName(GetParam()) << " is not supported here";
    }

    // Steps a copy of `start` with the kernel and another with the plain step.
    void ExpectSameRun(const TBoard& start, const TRuleSet& rules, std::int32_t birthCap,
                       const TPaintSettings& paint, int steps, const std::string& what) {
        // Each copy keeps its own board and counter from step to step, and both are compared after
        // every step, so the message names the first step that differs. An ASSERT here leaves only
        // this method; the caller goes on with its next case.
        TBoard a = start, b = start;
        std::int32_t genA = 5, genB = 5;
        for (int step = 0; step < steps; ++step) {
            TRecordingSink sa, sb;
            const auto ra = StepWith(a, rules, birthCap, paint, palette, genA, sa, GetParam());
            const auto rb = ReferenceStep(b, rules, birthCap, paint, palette, genB, sb);
            const std::string where = what + ", step " + std::to_string(step);
            ASSERT_EQ(ra, rb) << where;
            ASSERT_EQ(genA, genB) << where;
            ASSERT_EQ(sa.Requests, sb.Requests) << where;
            ASSERT_EQ(a.Cells.Data, b.Cells.Data) << where;
            ASSERT_EQ(a.BornMarks.Data, b.BornMarks.Data) << where;
            ASSERT_EQ(a.DyingMarks.Data, b.DyingMarks.Data) << where;
            // The walk over every cell, the plain form of the request pass, asks the same.
            TRecordingSink everyCell;
            // This walk reads the marks still on the board, so it has to come after the step and
            // before the next one replaces them.
            PaintStepEveryCell(a, paint, palette, everyCell);
            ASSERT_EQ(everyCell.Requests, sb.Requests) << where;
        }
    }

    const TAgePalette palette = StartAgePalette();
};

// Values a pattern file can bring besides ages.
constexpr std::int32_t OddValues[] = {-1, -2, -100, -129, INT_MIN, 14, 15, 100, 127, 128, INT_MAX};

// A random board, rule, mask, flags and cap, with the outer ring filled too. One board in three
// holds only ages, one has a single odd value, the rest many; one cap in four is any value.
struct TRandomCase {
    TBoard Board;
    TRuleSet Rules;
    // Kept apart from Paint.ShowBorn, because some cases pair the flag with a cap that does not
    // belong to it.
    std::int32_t BirthCap;
    TPaintSettings Paint;
};

// All draws come from one generator in a fixed order, so adding, removing or moving a draw changes
// every case after it. The standard leaves the distributions' algorithms open, so another standard
// library may build other boards from the same seed.
TRandomCase RandomCase(std::mt19937& rng, int round) {
    std::uniform_int_distribution<int> rule(1, 8), coin(0, 1), pick(0, 99), age(1, 13),
        odd(0, std::size(OddValues) - 1), cell(0, BoardCellCount - 1);
    const std::int32_t caps[] = {0, 1, 100, 127, 128, -127, -128, INT_MAX, INT_MIN};
    TRandomCase c;
    const int density = pick(rng);
    // The kind repeats every 3 rounds and the special cap every 4, so any 12 rounds in a row pair
    // each kind with both a special and an ordinary cap.
    const int kind = round % 3;
    for (auto& v : c.Board.Cells.Data) {
        v = pick(rng) < density ? age(rng) : 0;
        if (kind == 2 && pick(rng) < 10) v = OddValues[odd(rng)];
    }
    // The index is drawn from the whole array, so the odd value can also land in the outer ring.
    if (kind == 1) c.Board.Cells.Data[cell(rng)] = OddValues[odd(rng)];
    for (auto& m : c.Board.BornMarks.Data) m = coin(rng); // left over, to be cleared
    for (auto& m : c.Board.DyingMarks.Data) m = coin(rng);
    c.Rules = {rule(rng), rule(rng), rule(rng), {}};
    for (auto&& f : c.Rules.NeighbourMask) f = coin(rng);
    const bool showBorn = coin(rng);
    // Rounds 0, 4, 8 and so on walk through the list: round 4 takes caps[1] = 1, round 32 takes
    // caps[8] = INT_MIN, and round 36 starts over at 0.
    c.BirthCap = round % 4 == 0 ? caps[round / 4 % std::size(caps)] : BirthCapFor(showBorn);
    c.Paint = {bool(coin(rng)), showBorn, clBlack, clRed, clSilver};
    return c;
}

TEST_P(StepMatchesReference, OnRandomBoardsAndRules) {
    std::mt19937 rng(20261224);
    for (int round = 0; round < 300; ++round) {
        const TRandomCase c = RandomCase(rng, round);
        // The first of the three steps meets the random leftover marks, the later ones the marks
        // of the step before.
        ExpectSameRun(c.Board, c.Rules, c.BirthCap, c.Paint, 3, "round " + std::to_string(round));
    }
}

// Long runs under random rules, masks and caps from soups of ages, where each kernel takes its
// fastest path: a hundred steps each, four thousand in all.
TEST_P(StepMatchesReference, OnLongRunsOfRandomRules) {
    std::mt19937 rng(20261225);
    std::uniform_int_distribution<int> rule(1, 8), coin(0, 1), density(5, 60);
    const std::int32_t caps[] = {1, 100, 0, 7, 14, -3};
    for (int run = 0; run < 40; ++run) {
        TRuleSet rules{rule(rng), rule(rng), rule(rng), {}};
        for (auto&& f : rules.NeighbourMask) f = coin(rng);
        const bool showBorn = coin(rng);
        const std::int32_t birthCap =
            run % 3 == 0 ? caps[run / 3 % std::size(caps)] : BirthCapFor(showBorn);
        const TPaintSettings paint{bool(coin(rng)), showBorn, clBlack, clRed, clSilver};
        const TBoard start = testing::RandomSoup(density(rng) / 100.0, unsigned(run));
        ExpectSameRun(start, rules, birthCap, paint, 100, "run " + std::to_string(run));
    }
}

// Long runs of one board, as the window and the run tool make them.
TEST_P(StepMatchesReference, OverHundredsOfSteps) {
    // Counting C raises a living cell's count by one and leaves an empty cell's as it was.
    // DeadAbove 5 thus kills a living cell from five neighbours on, while a birth needs four.
    TRuleSet withCentre = StartRules;
    withCentre.NeighbourMask[C] = true;
    withCentre.BirthNeighbours = 4;
    withCentre.DeadAbove = 5;
    TRuleSet busyWithCentre = testing::BusyRules;
    busyWithCentre.NeighbourMask[C] = true;
    TBoard oddSoup = testing::RandomSoup(0.4);
    // The 40 values lie on a slanted line from (0, 0) to (78, 39) and go through the eleven odd
    // values in turn, so k = 11 at (22, 11) has -1 again.
    for (int k = 0; k < 40; ++k) oddSoup.Cells(2 * k, k) = OddValues[k % std::size(OddValues)];
    oddSoup.Cells(-5, 20) = oddSoup.Cells(-5, 21) = 1; // living outer ring cells
    struct TCase {
        const char* What;
        TBoard Start;
        TRuleSet Rules;
        bool ShowBorn, ColourMode;
    };
    const TCase cases[] = {
        {"start rule soup", testing::RandomSoup(0.5), StartRules, false, false},
        {"start rule soup, born shown", testing::RandomSoup(0.3), StartRules, true, true},
        {"busy rule", testing::RandomSoup(0.5), testing::BusyRules, false, true},
        {"busy rule with C, born shown", testing::RandomSoup(0.5), busyWithCentre, true, false},
        {"C counted, odd values", oddSoup, withCentre, true, true},
        {"glider", testing::Glider(), StartRules, false, true},
    };
    for (const TCase& c : cases) {
        const TPaintSettings paint{c.ColourMode, c.ShowBorn, clBlack, clRed, clSilver};
        ExpectSameRun(c.Start, c.Rules, BirthCapFor(c.ShowBorn), paint, 400, c.What);
    }
}

// Many steps at once with nothing painted end where as many single steps end: a kernel may keep
// the board in a form of its own between them, and must put it back. Runs of every length around
// the kernels' own breaks (the first and last steps, a block of 1024), on random boards and
// rules, many of which die out on the way and start the counter again.
TEST_P(StepMatchesReference, ManyUnpaintedStepsEndAsSingleSteps) {
    std::mt19937 rng(20261226);
    const std::int64_t lengths[] = {0, 1, 2, 3, 4, 5, 40, 1023, 1024, 1025, 2100};
    bool diedOut = false;
    for (int round = 0; round < 120; ++round) {
        const TRandomCase c = RandomCase(rng, round);
        // The 120 rounds go through eleven lengths, so each is tried at least ten times, with
        // differing boards and rules.
        const std::int64_t steps = lengths[round % std::size(lengths)];
        TBoard many = c.Board, single = c.Board;
        std::int32_t genMany = 7, genSingle = 7;
        const TStepReport r = StepUnpainted(many, c.Rules, c.BirthCap, genMany, steps, GetParam());
        // With zero steps the loop below does not run, so StepUnpainted must return a report equal
        // to this default one and leave cells, marks and counter as they were.
        TStepReport expected;
        TDiscardingSink sink;
        for (std::int64_t k = 0; k < steps; ++k) {
            expected = StepWith(single, c.Rules, c.BirthCap, c.Paint, palette, genSingle, sink,
                                GetParam());
            // Only a board that dies out before its last step makes the counter start again in the
            // middle of a StepUnpainted call; dying in the last step does not count.
            diedOut = diedOut || (expected.Extinct && k + 1 < steps);
        }
        const std::string where =
            "round " + std::to_string(round) + ", " + std::to_string(steps) + " steps";
        ASSERT_EQ(r, expected) << where;
        ASSERT_EQ(genMany, genSingle) << where;
        ASSERT_EQ(many.Cells.Data, single.Cells.Data) << where;
        ASSERT_EQ(many.BornMarks.Data, single.BornMarks.Data) << where;
        ASSERT_EQ(many.DyingMarks.Data, single.DyingMarks.Data) << where;
    }
    EXPECT_TRUE(diedOut) << "no run died out before its end, so the counter's restart is untried";
}

// The kernel's name becomes part of the test's name. googletest accepts only letters, digits and
// underscores there and wants no name twice, so StepKernelName has to keep to that for each kernel
// in the list.
INSTANTIATE_TEST_SUITE_P(EveryKernel, StepMatchesReference, ::testing::ValuesIn(AllStepKernels),
                         [](const auto& info) { return std::string(StepKernelName(info.param)); });

} // namespace
} // namespace quorvel
