// Feeds arbitrary bytes to the RLE reader and puts what it reads on the board as the tool does.
// Whatever the bytes, the reader must return either one error with a line and column inside the
// text, or a pattern whose cells all lie inside the limits, each once, row by row; placing that
// pattern, where its "#CXRLE Pos=X,Y" says or centred, must either refuse it or put every one of
// its cells on the board.

#include "core/board.h"
#include "patterns/rle/pattern_placement.h"
#include "patterns/rle/rle_reader.h"
#include "patterns/rle/rule_notation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// Line breaks as the reader counts them: CR, LF or CR LF each end one line.
int LineCount(std::string_view text) {
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TRleReadResult result = ReadRle(text, BoardColumns, BoardRows);

    if (const auto* error = std::get_if<TRleError>(&result)) {
        Require(error->Line >= 1 && error->Line <= LineCount(text));
        Require(error->Column >= 1 && std::size_t(error->Column) <= size + 1);
        Require(!error->Message.empty() && error->Message.find('\n') == std::string::npos);
        return 0;
    }
    const TRlePattern& pattern = std::get<TRlePattern>(result);
    Require(pattern.Width >= 0 && pattern.Width <= BoardColumns);
    Require(pattern.Height >= 0 && pattern.Height <= BoardRows);
    for (std::size_t i = 0; i < pattern.LivingCells.size(); ++i) {
        const TPatternCell& c = pattern.LivingCells[i];
        Require(c.X >= 0 && c.X < pattern.Width && c.Y >= 0 && c.Y < pattern.Height);
        if (i > 0) {
            const TPatternCell& before = pattern.LivingCells[i - 1];
            Require(before.Y < c.Y || (before.Y == c.Y && before.X < c.X));
        }
    }
    // Whatever the header's rule holds, reading it must not fail in any other way.
    if (pattern.Rule) ParseRuleNotation(*pattern.Rule);

    try {
        const TBoardCell at = pattern.Position ? TopLeftAtPosition(pattern, *pattern.Position)
                                               : DefaultTopLeft(pattern.Width, pattern.Height,
                                                                TPlacement::CentreOfView, {92, 76});
        const TPlacedPattern placed = PlacePattern(pattern, at);
        const auto living =
            std::count(placed.Board.Cells.Data.begin(), placed.Board.Cells.Data.end(), 1);
        Require(std::size_t(living) == pattern.LivingCells.size());
    } catch (const TPlacementError&) {
    }
    return 0;
}
