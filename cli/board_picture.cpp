/*
 * Draws a board into a pixel buffer in memory, with no window: background first, then the board
 * repaint over it.
 */
#include "cli/board_picture.h"

#include "view/board_painting.h"
#include "view/pixel_surface.h"

namespace quorvel {

TBoardPicture DrawBoardPicture(const TBoard& board, const TPatternPaintColours& colours) {
    constexpr TCellGeometry geometry{10, 1};
    TBoardPicture picture;
    // The gap lies inside the 10 pixels, so 100 cells across take 1000.
    picture.Width = BoardMaxX * geometry.CellSize;
    picture.Height = BoardMaxY * geometry.CellSize;
    const TColor cellColour = colours.CellColour;
    const TColor backgroundColour = colours.BackgroundColour;
    // The board panel behind the paint box has the background colour.
    picture.Pixels.assign(std::size_t(picture.Width) * picture.Height, PixelOf(backgroundColour));
    // The surface writes straight into Pixels, which must therefore keep its size until the
    // repaint is done.
    TPixelSurface surface(picture.Pixels.data(), picture.Width, picture.Height, picture.Width);
    bool gridShown = false;
    RepaintBoard(surface, geometry, board, gridShown, clGray, cellColour, backgroundColour);
    return picture;
}

} // namespace quorvel
