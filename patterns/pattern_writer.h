#pragma once

#include "core/board.h"
#include "patterns/pattern_settings.h"

#include <filesystem>

namespace quorvel {

// Saves the board with its settings to `path`: MaxX 100, MaxY 82, the rule, the nine mask flags,
// ShowBorn and ColourMode (flags as 1 or 0), then all 9328 cells X-major, little-endian on every
// host: 37376 bytes. The file is written under a unique name in the
// same folder, synced and only then renamed over `path`, so a save that fails at any point
// leaves the old file as it was and no temporary file behind. An existing file keeps its
// permission bits; a new one gets those a newly created file would get. A symbolic link is
// followed and the file it names is replaced. Throws TPatternFileError on failure.
void WritePattern(const std::filesystem::path& path, const TPatternSettings& settings,
                  const TBoard& board);

} // namespace quorvel
