#pragma once
// A mark that keeps even root or an administrator from replacing, renaming or writing a file:
// the tests run as root in CI, and this is a refusal nobody bypasses. On Linux the immutable
// attribute, which a folder can have too (nothing can be added to it); on Windows the read-only
// attribute of a file (a folder's read-only mark keeps nothing out, so folders have none).

#include <filesystem>

namespace quorvel {

// Sets or clears the mark of a file or folder. False where the file system has no such mark.
bool SetImmutable(const std::filesystem::path& path, bool on);

} // namespace quorvel
