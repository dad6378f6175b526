/*
 * Adapts a standard stream, and a source whose opening bytes were already consumed, to the
 * byte-source interface that the pattern reader pulls from.
 */
#include "cli/byte_sources.h"

#include "cli/tool_error.h"
#include "patterns/file_access_common.h"

#include <algorithm>

namespace quorvel {

std::size_t TStreamSource::Read(std::span<unsigned char> buffer) {
    stream_.read(reinterpret_cast<char*>(buffer.data()), std::streamsize(buffer.size()));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    // A short read sets the stream's fail and end flags, so only a bad stream that gave nothing
    // throws; bytes that arrived before a failure are handed over first.
    if (got == 0 && stream_.bad()) throw TToolError("Cannot read standard input.");
    return got;
}

void TStreamSource::Skip(std::uint64_t count) {
    SkipByReading(*this, count);
}

std::size_t TResumedSource::Read(std::span<unsigned char> buffer) {
    // One call never mixes head and rest: with 2 head bytes left, a 4-byte request gets 2.
    if (taken_ == head_.size()) return rest_.Read(buffer);
    const std::size_t n = std::min(buffer.size(), head_.size() - taken_);
    std::copy_n(head_.begin() + std::ptrdiff_t(taken_), n, buffer.begin());
    taken_ += n;
    return n;
}

void TResumedSource::Skip(std::uint64_t count) {
    const std::size_t inHead =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, head_.size() - taken_));
    taken_ += inHead;
    if (count > inHead) rest_.Skip(count - inHead);
}

} // namespace quorvel
