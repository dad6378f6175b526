/*
 * Rewrites a file's attributes with only the read-only bit changed.
 */
#include "tests/support/immutable_flag.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvel {

bool SetImmutable(const std::filesystem::path& path, bool on) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // A missing path and a folder both return false here, before any attribute is written.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const DWORD marked =
        on ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY);
    return ::SetFileAttributesW(path.c_str(), marked) != 0;
}

} // namespace quorvel
