#pragma once
// What the platforms' file layers share.

#include "patterns/file_access.h"

#include <cstdint>

namespace quorvel {

// Reads and drops up to `count` bytes of a source that cannot seek; stops early at its end.
void SkipByReading(TByteSource& source, std::uint64_t count);

} // namespace quorvel
