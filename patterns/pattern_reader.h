#pragma once

#include "core/age_palette.h"
#include "core/board.h"
#include "core/paint.h"
#include "patterns/pattern_target.h"

#include <filesystem>

namespace quorvel {

class TByteSource;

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
// - Only the records the board needs are taken from `source`: the surplus of longer columns is
//   skipped, columns beyond 100 are never reached.
// Throws TPatternFileError when the source cannot be read; what was applied, stored and painted
// before the failing record stays.
void ReadPattern(TByteSource& source, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink);

// The same from the named file, which is open only during the call (see TFileSource).
void ReadPattern(const std::filesystem::path& path, TPatternTarget& target, TBoard& board,
                 const TAgePalette& palette, TCellPaintSink& sink);

} // namespace quorvel
