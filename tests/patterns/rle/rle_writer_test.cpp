// Writing the inner range as RLE: the exact text for a small board, lines a general Life program
// accepts for a full one, and a warning for each thing the format cannot keep.

#include "patterns/rle/rle_reader.h"
#include "patterns/rle/rle_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds boards cell by cell, passes them to WriteRle and checks the text, the warnings or what
// ReadRle makes of the text. Board coordinates start at -5, but only the inner range, x -4..99 and
// y -4..81, is written, and RLE counts from 0, so the tests shift by 4 between the two. The two
// lines here open the text for any board under the start settings.
constexpr char StartComment[] = "#C Quorvel 2.0 rule: Born 3, Dead + 3, Dead - 2, Show born "
                                "blocks 0\n#C Quorvel 2.0 neighbours: 111101111\n";

TBoard BoardWith(std::initializer_list<std::pair<int, int>> living, std::int32_t age = 1) {
    TBoard board;
    for (const auto& [x, y] : living) board.Cells(x, y) = age;
    return board;
}

TEST(RleWriterTest, WritesTheInnerRangeFromItsTopLeftCorner) {
    // A glider near the middle, with ages other than 1, and one cell in each inner corner.
    TBoard board = BoardWith({{41, 40}, {42, 41}, {40, 42}, {41, 42}, {42, 42}}, 7);
    // Traced through the expected text: "o102bo" is columns 0 and 103 of row 0, "44$" goes down to
    // row 44 (y = 40), where "45bo" is x = 41, and "39$" goes from row 46 to 85 (y = 81). Ages 7
    // and 13 both become a plain "o".
    for (const auto& [x, y] : {std::pair{-4, -4}, {99, -4}, {-4, 81}, {99, 81}})
        board.Cells(x, y) = 13;
    const TRleText rle = WriteRle(board, {});
    EXPECT_EQ(rle.Text, std::string(StartComment) + "x = 104, y = 86, rule = B3/S23:P104,86\n"
                                                    "o102bo44$45bo$46bo$44b3o39$o102bo!\n");
    EXPECT_THAT(rle.Warnings, ElementsAre());

    EXPECT_EQ(WriteRle(TBoard{}, {}).Text,
              std::string(StartComment) + "x = 104, y = 86, rule = B3/S23:P104,86\n!\n");
}

TEST(RleWriterTest, LinesStayWithinSeventyCharactersAndReadBackToTheSameCells) {
    TBoard soup;
    std::mt19937 random(3);
    std::vector<TPatternCell> living;
    // Rows outside, columns inside: the reader lists living cells row by row, so the two lists can
    // be compared without sorting.
    for (int y = InnerMinY; y <= InnerMaxY; ++y)
        for (int x = InnerMinX; x <= InnerMaxX; ++x)
            if (random() % 3 == 0) {
                soup.Cells(x, y) = 1;
                living.push_back({x - InnerMinX, y - InnerMinY});
            }
    const std::string text = WriteRle(soup, {}).Text;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 70u) << line;

    const TRleReadResult read = ReadRle(text, 106, 88);
    ASSERT_TRUE(std::holds_alternative<TRlePattern>(read));
    EXPECT_EQ(std::get<TRlePattern>(read).LivingCells, living);
}

TEST(RleWriterTest, WarnsAboutWhatTheFormatCannotKeep) {
    struct TCase {
        const char* Name;
        TBoard Board;
        TPatternSettings Settings;
        const char* Warning;
    };
    TPatternSettings rebirth;
    rebirth.ShowBorn = true;
    // Survival stays at 2 to 3, so a living cell with 5 neighbours would die, but the born mark
    // brings it back.
    rebirth.Rules.BirthNeighbours = 5;
    TPatternSettings showBornOnly;
    showBornOnly.ShowBorn = true;
    TBoard negative = BoardWith({{10, 10}});
    negative.Cells(12, 12) = -3;
    // The first board has one cell each on the left, right and bottom edge of the ring, plus (10,
    // 10), which is inside and must not be counted.
    const TCase cases[] = {
        {"outer ring",
         BoardWith({{-5, 10}, {100, 0}, {3, 82}, {10, 10}}),
         {},
         "3 living cells on the board's outer ring are left out"},
        {"below zero", negative, {}, "1 cells with values below 0 are written as dead"},
        {"rebirth", BoardWith({{10, 10}}), rebirth,
         "a living cell with 5 counted neighbours is born again instead of dying: the rule "
         "B5/S235"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRleText rle = WriteRle(c.Board, c.Settings);
        // Exactly one warning, so no case may set off another's.
        ASSERT_EQ(rle.Warnings.size(), 1u);
        EXPECT_THAT(rle.Warnings[0], HasSubstr(c.Warning));
    }
    // "Show born blocks" alone changes nothing that lives under the start rule.
    EXPECT_THAT(WriteRle(BoardWith({{10, 10}}), showBornOnly).Warnings, ElementsAre());
}

} // namespace
} // namespace quorvel
