#pragma once
// The two conversions between the program's pattern file and RLE. Notes and warnings about what
// a conversion could not keep go to `notes`, one line each, and do not stop it.

#include "patterns/pattern_settings.h"
#include "patterns/rle/pattern_placement.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Throws TPatternFileError or TToolError.
void ConvertToRle(const std::filesystem::path& input, const std::filesystem::path& output,
                  std::ostream& notes);

// An RLE error with the file's name, line and column, in one line.
class TRleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TConvertedPattern {
    TBoard Board;
    TPatternSettings Settings; // the pattern's rule where the program can play it
};

// The RLE text on an empty board: at `topLeft`, or where DefaultTopLeft puts it (on the
// bounded plane of the inner range when the rule names that plane, else centred on the view).
// `name` is what error messages call the text. Throws TRleFileError or TPlacementError.
TConvertedPattern ConvertRleText(std::string_view text, const std::string& name,
                                 const std::optional<TBoardCell>& topLeft, std::ostream& notes);

// Reads `input`, converts it as above and writes `output` only when all went well.
void ConvertFromRle(const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::optional<TBoardCell>& topLeft, std::ostream& notes);

} // namespace quorvel
