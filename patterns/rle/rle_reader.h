#pragma once
// Reading an RLE pattern, the text format of Life pattern collections:
//   #C any comment lines
//   x = 3, y = 3, rule = B3/S23
//   bo$2bo$3o!
// Runs of `b` (dead) and `o` (living) cells, `$` ends a row, `!` ends the pattern; a run count
// may stand before each. The letters of multi-state rules read as living cells. Line breaks may
// stand anywhere, inside a run count too; nothing after `!` is read. Of the comment lines before
// the header the first "#C" lines are kept and "#CXRLE ... Pos=X,Y" is read.
//
// A pure function of the text, so any bytes can be handed to it: it returns the pattern or one
// error that names its line and column, never more cells than the limits allow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel {

struct TPatternCell {
    int X = 0, Y = 0; // from the pattern's top-left corner, x to the right, y downwards
    bool operator==(const TPatternCell&) const = default;
};

struct TRlePattern {
    int Width = 0, Height = 0;             // the header's size, grown to every cell the rows hold
    std::vector<TPatternCell> LivingCells; // row by row, each row from left to right
    std::optional<std::string> Rule;       // the header's rule as written
    // Where the top-left corner lies from the grid's middle, as "#CXRLE Pos=X,Y" says.
    std::optional<TPatternCell> Position;
    // The first MaxKeptComments "#C" lines before the header, after the "#C ", each cut to
    // MaxCommentBytes: however many lines a file has, its comments cost no more than that.
    std::vector<std::string> Comments;
};

inline constexpr std::size_t MaxKeptComments = 64;
inline constexpr std::size_t MaxCommentBytes = 256;

enum class TRleErrorKind {
    Malformed, // not RLE as the format has it
    TooLarge,  // RLE, but wider or higher than the limits
};

struct TRleError {
    TRleErrorKind Kind = TRleErrorKind::Malformed;
    int Line = 1, Column = 1; // from 1; a column counts bytes
    std::string Message;
};

using TRleReadResult = std::variant<TRlePattern, TRleError>;

// A pattern wider than maxWidth or higher than maxHeight, by its header or by its cells, is
// refused as TooLarge.
TRleReadResult ReadRle(std::string_view text, int maxWidth, int maxHeight);

} // namespace quorvel
