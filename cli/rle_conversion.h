#pragma once
// Between the board and RLE text. Notes and warnings about what a conversion could not keep go
// to `notes`, one line each, and do not stop it.

#include "cli/pattern_loading.h"
#include "patterns/rle/pattern_placement.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// An RLE error with the file's name, line and column, in one line.
class TRleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TRleChoices {
    // Where the pattern's top-left cell goes; else where DefaultTopLeft puts it (on the bounded
    // plane of the inner range when the rule names that plane, else centred on the view), or on
    // that plane where its "#CXRLE Pos=X,Y" says.
    std::optional<TBoardCell> TopLeft;
    // A rule the program cannot play is refused, unless this plays the start rule in its place.
    bool SubstituteRule = false;
};

// The RLE text on an empty board, in the pattern's rule, with the start colours. `name` is what
// messages call the text. Throws TRleFileError, TPlacementError, or TToolError for a rule the
// program cannot play.
TLoadedPattern ConvertRleText(std::string_view text, const std::string& name,
                              const TRleChoices& choices, std::ostream& notes);

// The living cells of the inner range and the rule as RLE text (see WriteRle), with a warning in
// `notes` for each thing RLE cannot keep.
std::string BoardAsRle(const TBoard& board, const TPatternSettings& settings, std::ostream& notes);

} // namespace quorvel
