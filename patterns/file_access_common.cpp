/*
 * Holds file-layer helpers that need no system calls of their own; the memory source consumes its
 * input by shrinking its span from the front.
 */
#include "patterns/file_access_common.h"

#include <algorithm>
#include <array>

namespace quorvel {

void SkipByReading(TByteSource& source, std::uint64_t count) {
    std::array<unsigned char, 4096> dropped;
    while (count > 0) {
        // Skipping 10000 bytes asks for 4096, 4096 and 1808 when each read is full; a short read
        // just adds rounds.
        const std::size_t chunk =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, dropped.size()));
        const std::size_t got = source.Read(std::span(dropped).first(chunk));
        if (got == 0) return;
        count -= got;
    }
}

std::filesystem::path PathOfName(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::size_t TMemorySource::Read(std::span<unsigned char> buffer) {
    const std::size_t n = std::min(buffer.size(), bytes_.size());
    std::copy_n(bytes_.begin(), n, buffer.begin());
    bytes_ = bytes_.subspan(n);
    return n;
}

void TMemorySource::Skip(std::uint64_t count) {
    // The minimum is taken in 64 bits, so a huge count is not truncated before the cast.
    bytes_ =
        bytes_.subspan(static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes_.size())));
}

} // namespace quorvel
