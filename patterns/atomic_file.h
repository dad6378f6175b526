#pragma once

#include <filesystem>
#include <span>

namespace quorvel {

// Writes `bytes` under a unique name in the same folder, syncs it and only then renames it over
// `path`, so a write that fails at any point leaves the old file as it was and no temporary file
// behind. An existing file keeps its permission bits; a new one gets those a newly created file
// would get; a file the user may not write to is refused. A symbolic link is followed and the
// file it names is replaced. Throws TPatternFileError on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const unsigned char> bytes);

} // namespace quorvel
