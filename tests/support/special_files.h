#pragma once
// Files of kinds that each system makes in its own way.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

// The system's null device: it reads as empty and takes every byte.
std::filesystem::path NullDevice();
// A device that reads as endless zeros; none on Windows.
std::optional<std::filesystem::path> ZeroDevice();
// Makes at `path` a device node that refuses every write for want of room, the device of
// /dev/full, so that the system's own is never put at risk. False where no such node can be
// made (without the privilege, or on Windows, which has no such device).
bool MakeFullDevice(const std::filesystem::path& path);
// Whether `path` is a device, not a file in its place.
bool IsDevice(const std::filesystem::path& path);
// A file of `bytes` bytes that stores only `runs` (bytes at their offsets) and takes no room
// for the rest. False where the file system cannot hold it.
bool WriteSparse(const std::filesystem::path& path, std::uint64_t bytes,
                 const std::vector<std::pair<std::uint64_t, std::string>>& runs);

} // namespace quorvel
