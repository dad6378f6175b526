#pragma once
// Raw pattern files for the tests: records written and read back byte by byte, independent of
// the codec under test.

#include "patterns/pattern_layout.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorvel::testing {

using TRecords = std::vector<std::int32_t>;

// The header of a file saved with the start settings.
inline TRecords StartHeader() {
    return {SavedMaxX, SavedMaxY, 3, 3, 2, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0};
}

inline std::string LittleEndian(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(u >> shift & 0xFF);
    return bytes;
}

// The records, then `trailingBytes` extra bytes that make no whole record.
inline void WriteRecords(const std::filesystem::path& path, const TRecords& records,
                         int trailingBytes = 0) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::int32_t v : records) out << LittleEndian(v);
    out << std::string(trailingBytes, '\x7F');
}

inline std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline TRecords ReadRecords(const std::filesystem::path& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    TRecords records;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4)
        records.push_back(static_cast<std::int32_t>(
            std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
            std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24));
    return records;
}

} // namespace quorvel::testing
