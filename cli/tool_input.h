#pragma once
// What the tool reads: a pattern file or RLE, told apart by its first bytes, from a named file
// or, for "-", from standard input.

#include "cli/file_kind.h"
#include "cli/pattern_loading.h"
#include "cli/rle_conversion.h"

#include <istream>
#include <ostream>
#include <string>

namespace quorvel {

struct TToolInput {
    TLoadedPattern Pattern;
    TFileKind Kind = TFileKind::PatternFile;
};

// Far more than any RLE of a board this size needs, comments and all; it keeps a wrong file (a
// disk image, an endless device) from filling the memory.
inline constexpr std::size_t MaxRleBytes = std::size_t{64} << 20;

// The input named `name` ("-": `standardInput`) on an empty board. `asRle` reads it as RLE
// whatever it begins with, so that an error says where it is not. A named pipe is read as the
// window reads it (see TFileSource); standard input is waited for as long as it takes. Throws
// TPatternFileError, TRleFileError, TPlacementError or TToolError.
TToolInput ReadToolInput(const std::string& name, std::istream& standardInput, bool asRle,
                         const TRleChoices& choices, std::ostream& notes);

// "standard input" for "-", else the name as a message shows it.
std::string ShownInputName(const std::string& name);

} // namespace quorvel
