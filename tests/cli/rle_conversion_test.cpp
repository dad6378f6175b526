// Converting between the board and RLE: hand-written patterns land where they should and evolve
// as the board they describe, and a board written as RLE and read back keeps its living cells
// and its rule.

#include "cli/rle_conversion.h"
#include "cli/tool_error.h"
#include "core/step.h"
#include "patterns/rle/rle_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

using TCells = std::vector<std::pair<int, int>>;

// Calls the conversion functions directly, without starting the tool. Convert turns RLE text into
// a board with settings and collects the notes that the tool would print, BoardAt builds the
// expected boards, StepOn evolves a board, and Living reduces it to living and dead cells for
// comparison. The round trip goes through WriteRle and Convert, and then steps both boards side by
// side. Input that cannot be converted is expected as an exception whose type tells bad placement,
// an unplayable rule and malformed text apart.
struct TKnownPattern {
    const char* Name;
    const char* Rle;
    TCells Cells; // with the top-left corner of the pattern's box at (0, 0)
    int Period;   // steps after which it looks the same again, moved by Shift
    std::pair<int, int> Shift;
};

// Later tests pick the glider, blinker and toad by the indices 0, 1 and 2, so the order matters.
// The headers differ on purpose: the blinker's rule is in lower case and the toad has none, and
// both must give the start settings.
const TKnownPattern KnownPatterns[] = {
    {"glider",
     "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n",
     {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
     4,
     {1, 1}},
    {"blinker", "x = 3, y = 1, rule = b3/s23\n3o!\n", {{0, 0}, {1, 0}, {2, 0}}, 2, {0, 0}},
    {"toad",
     "#C period 2\nx = 4, y = 2\nb3o$\n3o!\n",
     {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}},
     2,
     {0, 0}},
};

// The default age of 1 is the one that converted RLE gives to living cells, so such boards can be
// compared value by value.
TBoard BoardAt(const TCells& cells, int left, int top, std::int32_t age = 1) {
    TBoard board;
    for (const auto& [x, y] : cells) board.Cells(left + x, top + y) = age;
    return board;
}

// Which cells live: ages do not take part in the rule.
std::vector<bool> Living(const TBoard& board) {
    // The flags keep the order of Cells.Data, so two results are equal only if the same cells live
    // in both.
    std::vector<bool> living;
    for (const std::int32_t v : board.Cells.Data) living.push_back(v >= 1);
    return living;
}

void StepOn(TBoard& board, const TPatternSettings& settings, int steps) {
    std::int32_t generation = 1;
    TDiscardingSink sink;
    TPaintSettings paint;
    // The setting is needed twice, in the paint settings and in the birth cap passed to Step, and
    // the two must agree.
    paint.ShowBorn = settings.ShowBorn;
    for (int i = 0; i < steps; ++i)
        Step(board, settings.Rules, BirthCapFor(settings.ShowBorn), paint, StartAgePalette(),
             generation, sink);
}

// Without a cell in at, the text itself decides where the pattern goes. The notes are handed over
// only after a successful conversion; when ConvertRleText throws, the caller's string stays as it
// was.
TLoadedPattern Convert(const std::string& text, std::optional<TBoardCell> at = std::nullopt,
                       std::string* notes = nullptr, bool substitute = false) {
    std::ostringstream out;
    TLoadedPattern converted = ConvertRleText(text, "test.rle", {at, substitute}, out);
    if (notes) *notes = out.str();
    return converted;
}

TEST(RleConversionTest, HandWrittenPatternsLandAtTheGivenCellAndEvolveAsThemselves) {
    for (const TKnownPattern& p : KnownPatterns) {
        SCOPED_TRACE(p.Name);
        std::string notes;
        TLoadedPattern converted = Convert(p.Rle, TBoardCell{20, 30}, &notes);
        EXPECT_EQ(notes, "");
        EXPECT_EQ(converted.Settings, TPatternSettings{});
        // Right after conversion the full cell values must match, which also checks that living
        // cells start at age 1.
        EXPECT_EQ(converted.Board.Cells.Data, BoardAt(p.Cells, 20, 30).Cells.Data);

        // After one period the pattern has its old shape again, moved by Shift: the glider placed
        // at 20,30 must stand at 21,31 after 4 steps. Only living cells are compared, since ages
        // may have changed by then.
        StepOn(converted.Board, converted.Settings, p.Period);
        EXPECT_EQ(Living(converted.Board),
                  Living(BoardAt(p.Cells, 20 + p.Shift.first, 30 + p.Shift.second)));
    }
}

TEST(RleConversionTest, ABoardWrittenAndReadBackKeepsItsLivingCellsAndItsRule) {
    TPatternSettings rebirth; // "Show born blocks" turns a death into a birth here
    rebirth.ShowBorn = true;
    // A living cell with 5 neighbours would die under the start limits, but counts as born here
    // and lives on, so the rule survives on 2, 3 and 5.
    rebirth.Rules.BirthNeighbours = 5;
    TPatternSettings countsItself; // written in MAP notation, and the same table as Life
    // All nine flags are on, so a living cell counts itself as well. Limits of 3 to 4 then mean 2
    // to 3 real neighbours, while a dead cell adds nothing and the birth count stays 3.
    countsItself.Rules = {3, 4, 3, {true, true, true, true, true, true, true, true, true}};
    TPatternSettings noCorners;
    // Only the four side neighbours count here; the corners and the cell itself are off.
    noCorners.Rules = {2, 4, 1, {false, true, false, true, false, true, false, true, false}};
    noCorners.ColourMode = true;

    TBoard soup; // every age, up to the inner range's edges
    // The fixed seed gives the same soup on each run, so a failure can be repeated.
    std::mt19937 random(11);
    // The soup stays inside the inner range because WriteRle leaves out living cells on the outer
    // ring.
    for (int x = InnerMinX; x <= InnerMaxX; ++x)
        for (int y = InnerMinY; y <= InnerMaxY; ++y)
            soup.Cells(x, y) = random() % 3 == 0 ? int(1 + random() % 13) : 0;

    struct TCase {
        const char* Name;
        TBoard Board;
        TPatternSettings Settings;
    };
    // The placements touch the limits of the inner range: the blinker starts at its left column on
    // its bottom row, 81, and the toad's four columns from 96 end at 99, the last one.
    const TCase cases[] = {
        {"glider", BoardAt(KnownPatterns[0].Cells, 40, 40, 5), {}},
        {"blinker at the left edge", BoardAt(KnownPatterns[1].Cells, -4, 81), rebirth},
        {"toad in a corner", BoardAt(KnownPatterns[2].Cells, 96, -4, 9), countsItself},
        {"soup", soup, noCorners},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRleText rle = WriteRle(c.Board, c.Settings);
        // No cell is passed, so the text alone must bring the pattern back to its old place.
        TLoadedPattern back = Convert(rle.Text);
        EXPECT_EQ(Living(back.Board), Living(c.Board));
        // RLE keeps no ages: the glider goes in with age 5 and comes back with 1.
        for (const std::int32_t v : back.Board.Cells.Data) EXPECT_TRUE(v == 0 || v == 1);
        EXPECT_EQ(back.Settings.Rules, c.Settings.Rules);
        EXPECT_EQ(back.Settings.ShowBorn, c.Settings.ShowBorn);
        // RLE has no place for the colour mode either, so it is off after reading even for the
        // soup, which had it on.
        EXPECT_FALSE(back.Settings.ColourMode);

        // The read-back board evolves as the original, edges and all.
        TBoard original = c.Board;
        StepOn(original, c.Settings, 60);
        StepOn(back.Board, back.Settings, 60);
        EXPECT_EQ(Living(back.Board), Living(original));
    }
}

// On the bounded plane the position 0,0 is board cell 48,39. A pattern without a position is
// centred there: 3 x 3 cells start one cell before it, at 47,38. With Pos=2,3 the corner is 48 + 2
// and 39 + 3, that is 50,42.
TEST(RleConversionTest, APatternWithoutAPlaceIsCentredOnTheViewOrOnItsPlane) {
    const auto topLeftOf = [](const std::string& rle) {
        const TBoard board = Convert(rle).Board;
        for (int y = BoardMinY; y <= BoardMaxY; ++y)
            for (int x = BoardMinX; x <= BoardMaxX; ++x)
                if (board.Cells(x, y)) return TBoardCell{x, y};
        // This cell is off the board, so a conversion that gives no living cell fails the
        // comparison.
        return TBoardCell{999, 999};
    };
    // The pattern's top-left cell lives in each of these.
    const std::string corner = "o$";
    struct TCase {
        std::string Rle;
        TBoardCell TopLeft;
    };
    // In the view of 92 x 76 cells, 3 x 3 leaves 89 and 73 free; half of each, rounded down, is
    // added to 1 and gives 45,37. A width of 104 would start at -5 that way, but is moved to -4
    // and so stays off the outer ring.
    const TCase cases[] = {
        // Cells 1..92 x 1..76 show at the smallest cell size.
        {"x = 3, y = 3\n" + corner + "!", {45, 37}},
        {"x = 92, y = 76\n" + corner + "!", {1, 1}},
        {"x = 100, y = 80\n" + corner + "!", {-3, -1}},
        {"x = 104, y = 86\n" + corner + "!", {-4, -4}},
        {"x = 106, y = 88\n" + corner + "!", {-5, -5}},
        // On the bounded plane of the inner range a general Life program centres it there.
        {"x = 3, y = 3, rule = B3/S23:P104,86\n" + corner + "!", {47, 38}},
        {"x = 104, y = 86, rule = B3/S23:P104,86\n" + corner + "!", {-4, -4}},
        {"#CXRLE Pos=-52,-43\nx = 3, y = 3, rule = B3/S23:P104,86\n" + corner + "!", {-4, -4}},
        {"#CXRLE Pos=2,3\nx = 3, y = 3, rule = B3/S23:P104,86\n" + corner + "!", {50, 42}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rle);
        EXPECT_EQ(topLeftOf(c.Rle), c.TopLeft);
    }
}

TEST(RleConversionTest, APatternThatDoesNotFitWhereItIsPutIsRefused) {
    const std::string glider = KnownPatterns[0].Rle;
    // The board's extreme corners are still allowed. The glider's box has no living cell at its
    // own top-left corner, so the cell next to it is looked at.
    EXPECT_EQ(Convert(glider, TBoardCell{-5, -5}).Board.Cells(-4, -5), 1);
    EXPECT_EQ(Convert(glider, TBoardCell{98, 80}).Board.Cells(100, 82), 1);
    // The first four cells are each one step too far: 99 + 2 gives column 101 and 81 + 2 gives row
    // 83. The last two lie near the limits of a 32-bit integer, where adding the pattern's size
    // must not wrap round to a cell on the board.
    for (const TBoardCell at :
         {TBoardCell{-6, 0}, TBoardCell{0, -6}, TBoardCell{99, 0}, TBoardCell{0, 81},
          TBoardCell{-2147483647, 0}, TBoardCell{2147483647, 2147483647}}) {
        SCOPED_TRACE(at.X);
        try {
            Convert(glider, at);
            ADD_FAILURE() << "placed";
        } catch (const TPlacementError& e) {
            EXPECT_THAT(e.what(), HasSubstr("3 x 3 cells, does not fit on the board at"));
        }
    }
    // A position far off the plane is named as it is, never wrapped round into another cell.
    const std::pair<const char*, const char*> positions[] = {
        {"2147483647,0", "at 2147483695,39 "},
        {"-2147483648,-2147483648", "at -2147483600,-2147483609 "},
        {"0,2147483600", "at 48,2147483639 "},
    };
    for (const auto& [position, where] : positions) {
        SCOPED_TRACE(position);
        const std::string rle = std::string("#CXRLE Pos=") + position +
                                "\nx = 3, y = 3, rule = B3/S23:P104,86\nbo$2bo$3o!";
        EXPECT_THAT([&] { Convert(rle); },
                    ::testing::ThrowsMessage<TPlacementError>(HasSubstr(where)));
    }
    std::string notes;
    // Column -5 is part of the outer ring, and of the glider's five cells only the left one of its
    // bottom row falls on it.
    Convert(glider, TBoardCell{-5, 0}, &notes);
    EXPECT_EQ(notes, "quorvel-run: note: 1 living cells lie on the board's outer ring, where "
                     "they never change\n");
}

TEST(RleConversionTest, ARuleTheProgramCanPlayIsTakenWithANoteWhereItsMeaningShifts) {
    struct TCase {
        const char* Rule;
        TPatternSettings Settings;
        const char* Note; // empty: no note
    };
    TPatternSettings highRebirth;
    highRebirth.ShowBorn = true;
    // The 6 in S236 comes from the birth count: a living cell with 6 neighbours dies and is born
    // again in the same step.
    highRebirth.Rules.BirthNeighbours = 6;
    TPatternSettings seeds; // B2/S: no living cell survives
    seeds.Rules.BirthNeighbours = 2;
    // The lower survival limit stays at the start rule's 2, so each count is either below 2 or
    // above 1 and no living cell is left.
    seeds.Rules.DeadAbove = 1;
    TPatternSettings hexagonal;
    // Two opposite corners and the cell itself are off, which leaves the six neighbours of a
    // hexagonal grid.
    hexagonal.Rules = {2, 4, 3, {true, true, false, true, false, true, false, true, true}};
    TPatternSettings vonNeumann;
    vonNeumann.Rules = {3, 3, 2, {false, true, false, true, false, true, false, true, false}};
    const TCase cases[] = {
        {"B3/S23", {}, ""},
        {"B3/S23:T40,40", {}, "the pattern's grid \"T40,40\" is not this board"},
        {"B6/S236", highRebirth, "played with \"Show born blocks\" on"},
        {"B2/S", seeds, ""},
        {"B2/S34H", hexagonal, ""},
        {"B3/S23V:P104,86", vonNeumann, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Rule);
        std::string notes;
        const TLoadedPattern converted =
            Convert(std::string("x = 1, y = 1, rule = ") + c.Rule + "\no!", std::nullopt, &notes);
        EXPECT_EQ(converted.Settings, c.Settings);
        if (*c.Note) {
            EXPECT_THAT(notes, HasSubstr(c.Note));
            // The first line break must be the last character, so the note is a single line.
            EXPECT_EQ(notes.find('\n'), notes.size() - 1) << notes; // one line
        } else {
            EXPECT_THAT(notes, IsEmpty());
        }
    }
}

// Generations, non-totalistic, several birth counts, Larger than Life: a script must be able to
// tell such a pattern from a faithful conversion, so it fails, unless the user asks for the
// start rule in its place.
TEST(RleConversionTest, ARuleTheProgramCannotPlayFailsUnlessSubstitutionIsAskedFor) {
    // The first text is the rule in the file, the second is how the message shows it. They differ
    // only for the escape byte, which must appear as four printable characters.
    const std::pair<std::string, std::string> rules[] = {
        {"/2/3", "/2/3"},
        {"23/3/3", "23/3/3"},
        {"B2-a/S12", "B2-a/S12"},
        {"B36/S23", "B36/S23"},
        {"R2,C0,M1,S2..3,B3..3,NM", "R2,C0,M1,S2..3,B3..3,NM"},
        {"Life", "Life"},
        {"B3\x1b[2J", "B3\\x1B[2J"}, // no bytes a terminal acts on
    };
    for (const auto& [rule, shown] : rules) {
        SCOPED_TRACE(rule);
        // A and B are cell states of patterns with more than two states. After substitution both
        // must be plain living cells, hence the count of 2 below.
        const std::string rle = "x = 2, y = 1, rule = " + rule + "\nAB!";
        const std::string unplayable =
            "the rule \"" + shown + "\" is not one this program can play";
        EXPECT_THAT(
            [&] { Convert(rle); },
            ::testing::ThrowsMessage<TToolError>(
                unplayable + " (--substitute-rule plays the start rule B3/S23 in its place)"));
        std::string notes;
        // The last argument asks for the substitution; the same text without it has just been
        // refused.
        const TLoadedPattern substituted = Convert(rle, std::nullopt, &notes, true);
        EXPECT_EQ(substituted.Settings, TPatternSettings{});
        EXPECT_EQ(notes,
                  "quorvel-run: note: " + unplayable + "; the start rule B3/S23 is used instead\n");
        EXPECT_EQ(
            std::count(substituted.Board.Cells.Data.begin(), substituted.Board.Cells.Data.end(), 1),
            2);
    }
}

TEST(RleConversionTest, MalformedRleNamesTheFileLineAndColumn) {
    struct TCase {
        const char* Rle;
        const char* Message;
    };
    // In the first case the k follows the five characters bo$2b, which makes it column 6. In the
    // second the column points at the number 300, not at the start of the header.
    const TCase cases[] = {
        {"x = 3, y = 3\nbo$2bko$3o!",
         "test.rle, line 2, column 6: unexpected \"k\" among the cells"},
        {"x = 300, y = 3\nbo!", "test.rle, line 1, column 5: the pattern is 300 cells wide"},
    };
    for (const TCase& c : cases) {
        try {
            Convert(c.Rle);
            ADD_FAILURE() << "converted " << c.Rle;
        } catch (const TRleFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.Message));
        }
    }
}

} // namespace
} // namespace quorvel
