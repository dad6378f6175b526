#pragma once
// A pattern file is a flat run of signed 32-bit little-endian records with nothing before,
// between or after them: 16 header records, then the cell values X-major, for x from -5 to MaxX
// and within each x for y from -5 to MaxY. Files this program writes cover exactly the board.

#include "core/board.h"
#include "patterns/pattern_settings.h"

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr int RecordBytes = 4;

enum THeaderRecord : int {
    MaxXRecord,
    MaxYRecord,
    BirthNeighboursRecord, // then DeadAbove, DeadBelow: one per TRuleSlider
    FirstFlagRecord = BirthNeighboursRecord + RuleSliderCount, // one per TPatternFlag
    HeaderRecordCount = FirstFlagRecord + PatternFlagCount,
};
static_assert(HeaderRecordCount == 16);

constexpr int RuleRecord(TRuleSlider which) {
    return BirthNeighboursRecord + static_cast<int>(which);
}
constexpr int FlagRecord(TPatternFlag which) {
    return FirstFlagRecord + static_cast<int>(which);
}

// Flags are written as 1 or 0; only exactly 1 reads as checked.
inline constexpr std::int32_t FlagChecked = 1;
inline constexpr std::int32_t FlagUnchecked = 0;

inline constexpr std::int32_t SavedMaxX = BoardMaxX;
inline constexpr std::int32_t SavedMaxY = BoardMaxY;
inline constexpr int SavedRecordCount = HeaderRecordCount + BoardCellCount; // 9344
inline constexpr int SavedFileBytes = SavedRecordCount * RecordBytes;       // 37376

// The record that holds cell (x, y) in a file with the given MaxY. 64-bit, so that no header
// maxima can make it overflow.
constexpr std::int64_t CellRecordIndex(int x, int y, std::int32_t maxY) {
    return HeaderRecordCount +
           (std::int64_t{x} - BoardMinX) * (std::int64_t{maxY} - BoardMinY + 1) + (y - BoardMinY);
}

using TRecordBytes = std::array<unsigned char, RecordBytes>;

constexpr TRecordBytes EncodeRecord(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
            static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
}

constexpr std::int32_t DecodeRecord(const TRecordBytes& b) {
    return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                     std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

} // namespace quorvel
