#pragma once

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"
#include "patterns/pattern_target.h"

#include <filesystem>

namespace quorvel {

// Reads a pattern file onto the board.
// - Shorter than one record: nothing happens.
// - Each header record is applied to `target` right after it is read (MaxX and MaxY are only
//   remembered); a file that ends inside the header throws ReadBeyondEndOfFile after applying
//   the records it has.
// - Then each cell record is stored as it is and painted at once through `sink`: a value above 0
//   in its age colour (colour mode) or the cell colour, 0 in the background colour, a value
//   below 0 not at all. A file that ends among the cells ends the reading without an error.
// - Cells the file does not reach keep their values; the marks are never touched. Records of
//   cells outside the board (maxima above 100 or 82) are skipped.
// Throws TPatternFileError when the file cannot be opened or read; what was applied and stored
// before the failing record stays.
void ReadPattern(const std::filesystem::path& path, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink);

} // namespace quorvel
