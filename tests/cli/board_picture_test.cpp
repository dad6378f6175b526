// The picture of a board: the window's look at cell size 10 after opening the file.

#include "cli/board_picture.h"
#include "cli/pattern_loading.h"
#include "patterns/file_access.h"
#include "patterns/pattern_writer.h"
#include "view/pixel_surface.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TColor At(const TBoardPicture& picture, int x, int y) {
    return ColourOfPixel(picture.Pixels[std::size_t(y) * picture.Width + x]);
}

TEST(BoardPictureTest, ShowsTheWholeVisibleBoardAtCellSizeTen) {
    TBoard board;
    board.Cells(1, 1) = 1;
    board.Cells(100, 82) = 5; // the last cell, on the outer ring
    board.Cells(50, 40) = -2; // any value other than 0 shows as living
    board.Cells(0, 5) = 1;    // never shows
    struct TCase {
        bool ColourMode; // living cells still take the cell colour, whatever their age
        TColor Cell, Background;
    };
    for (const TCase c : {TCase{false, clBlack, clSilver}, TCase{true, clWhite, clBlack}}) {
        SCOPED_TRACE(c.ColourMode);
        const TBoardPicture picture = DrawBoardPicture(board, {c.ColourMode, c.Cell, c.Background});
        ASSERT_EQ(picture.Width, 1000);
        ASSERT_EQ(picture.Height, 820);
        // Cell (1, 1) fills pixels 2..8; the grid's pixels and the gap keep the background.
        for (int p : {2, 5, 8}) EXPECT_EQ(At(picture, p, p), c.Cell);
        for (int p : {0, 1, 9, 10}) EXPECT_EQ(At(picture, p, 5), c.Background);
        EXPECT_EQ(At(picture, 992, 812), c.Cell);
        EXPECT_EQ(At(picture, 999, 819), c.Background);
        EXPECT_EQ(At(picture, 495, 395), c.Cell);
        EXPECT_EQ(At(picture, 15, 15), c.Background); // the empty cell (2, 2)
        EXPECT_EQ(At(picture, 0, 45), c.Background);  // no trace of cell (0, 5)
    }
}

// The file's colour mode switches the colours as the window's box does.
TEST(BoardPictureTest, AFileWithColourModeOnIsDrawnWhiteOnBlack) {
    TBoard board;
    board.Cells(1, 1) = 3;
    for (const bool colourMode : {false, true}) {
        SCOPED_TRACE(colourMode);
        TPatternSettings settings;
        settings.ColourMode = colourMode;
        const std::vector<unsigned char> bytes = EncodePattern(settings, board);
        TMemorySource file(bytes);
        const TLoadedPattern loaded = LoadPattern(file);
        const TBoardPicture picture = DrawBoardPicture(loaded.Board, loaded.Colours);
        EXPECT_EQ(At(picture, 5, 5), colourMode ? clWhite : clBlack);
        EXPECT_EQ(At(picture, 15, 15), colourMode ? clBlack : clSilver);
    }
}

} // namespace
} // namespace quorvel
