#pragma once

#include "core/board.h"
#include "patterns/pattern_settings.h"

#include <filesystem>
#include <vector>

namespace quorvel {

// The bytes of a pattern file of the board with its settings, as WritePattern saves them.
std::vector<unsigned char> EncodePattern(const TPatternSettings& settings, const TBoard& board);

// Saves the board with its settings to `path`: MaxX 100, MaxY 82, the rule, the nine mask flags,
// ShowBorn and ColourMode (flags as 1 or 0), then all 9328 cells X-major, little-endian on every
// host: 37376 bytes. The file is replaced whole or not at all, as ReplaceFile does it
// (patterns/file_access.h). Throws TPatternFileError on failure.
void WritePattern(const std::filesystem::path& path, const TPatternSettings& settings,
                  const TBoard& board);

} // namespace quorvel
