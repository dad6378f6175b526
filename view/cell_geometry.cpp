/*
 * Matches screen widths exactly, not by range: 1920 gets the smallest cells too.
 */
#include "view/cell_geometry.h"

namespace quorvel {

TCellGeometry CellGeometryForScreenWidth(int screenWidth) {
    if (screenWidth == 800) return {7, 0};
    if (screenWidth == 1024) return {10, 1};
    return SmallestCellGeometry;
}

} // namespace quorvel
