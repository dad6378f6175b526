/*
 * Turns settings and board into one run of fixed-size records in memory and hands the finished
 * bytes to ReplaceFile, so nothing touches the disk before the encoding is complete.
 */
#include "patterns/pattern_writer.h"

#include "patterns/file_access.h"
#include "patterns/pattern_layout.h"

namespace quorvel {

// The whole file: 16 header records, then the cells in storage order, which is file order.
std::vector<unsigned char> EncodePattern(const TPatternSettings& settings, const TBoard& board) {
    std::vector<unsigned char> bytes;
    // 16 header records and 9328 cells at 4 bytes each make 37376 bytes.
    bytes.reserve(SavedFileBytes);
    const auto put = [&bytes](std::int32_t value) {
        const TRecordBytes record = EncodeRecord(value);
        bytes.insert(bytes.end(), record.begin(), record.end());
    };
    put(SavedMaxX);
    put(SavedMaxY);
    // The enumerators are numbered in file order, so renumbering them would change the file
    // format.
    for (int s = 0; s < RuleSliderCount; ++s)
        put(RuleValue(settings.Rules, static_cast<TRuleSlider>(s)));
    for (int f = 0; f < PatternFlagCount; ++f)
        put(FlagValue(settings, static_cast<TPatternFlag>(f)) ? FlagChecked : FlagUnchecked);
    for (const std::int32_t v : board.Cells.Data) put(v);
    return bytes;
}

void WritePattern(const std::filesystem::path& path, const TPatternSettings& settings,
                  const TBoard& board) {
    ReplaceFile(path, EncodePattern(settings, board));
}

} // namespace quorvel
