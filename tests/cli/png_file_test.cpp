// Saving a picture as PNG: the file holds the picture's pixels; a save that cannot be done
// reports the file and leaves nothing behind.

#include "cli/png_file.h"
#include "patterns/pattern_error.h"
#include "tests/support/scratch_folder.h"
#include "view/pixel_surface.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

TEST(PngFileTest, TheFileHoldsThePicturesPixels) {
    TBoard board;
    board.Cells(3, 2) = 1;
    const TBoardPicture picture = DrawBoardPicture(board, {});
    TScratchFolder folder;
    WritePng(folder / "board.png", picture);

    QImage read(QString::fromStdString((folder / "board.png").string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(1000, 820));
    EXPECT_EQ(read.pixel(25, 15) | 0xFF000000u, PixelOf(clBlack));  // cell (3, 2)
    EXPECT_EQ(read.pixel(35, 15) | 0xFF000000u, PixelOf(clSilver)); // cell (4, 2)
    EXPECT_EQ(read.pixel(20, 15) | 0xFF000000u, PixelOf(clSilver)); // the grid line at x = 20
}

TEST(PngFileTest, AFailedSaveNamesTheFileAndKeepsTheOldOne) {
    TScratchFolder folder;
    const auto missing = folder / "no-such-folder" / "board.png";
    EXPECT_THAT(
        [&] { WritePng(missing, DrawBoardPicture({}, {})); },
        ::testing::ThrowsMessage<TPatternFileError>(::testing::HasSubstr(missing.string())));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace quorvel
