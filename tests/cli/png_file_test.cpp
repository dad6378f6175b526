// A picture encoded as PNG: the bytes decode to the picture's pixels.

#include "cli/png_file.h"
#include "view/pixel_surface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(PngFileTest, TheBytesDecodeToThePicturesPixels) {
    TBoard board;
    board.Cells(3, 2) = 1;
    const std::vector<unsigned char> png = EncodePng(DrawBoardPicture(board, {}));

    QImage read;
    ASSERT_TRUE(read.loadFromData(png.data(), int(png.size()), "PNG"));
    EXPECT_EQ(read.size(), QSize(1000, 820));
    EXPECT_EQ(read.pixel(25, 15) | 0xFF000000u, PixelOf(clBlack));  // cell (3, 2)
    EXPECT_EQ(read.pixel(35, 15) | 0xFF000000u, PixelOf(clSilver)); // cell (4, 2)
    EXPECT_EQ(read.pixel(20, 15) | 0xFF000000u, PixelOf(clSilver)); // the grid line at x = 20
}

} // namespace
} // namespace quorvel
