// Feeds arbitrary bytes to the pattern reader and stops at the first input after which the
// board, the settings or the paint requests break what a user relies on. Nothing is allocated
// per input: the board, the target and the sink live for the whole run and are reset.

#include "patterns/file_access.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_layout.h"
#include "patterns/pattern_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace quorvel {
namespace {

// The checks are the harness's own code: their branches would only add noise to the coverage
// that steers the fuzzer, and tracing them would cost most of the time per input.
#define QUORVEL_UNTRACED __attribute__((no_sanitize("coverage")))

QUORVEL_UNTRACED void Require(bool holds) {
    if (!holds) __builtin_trap();
}

// Stands in for the window as the memory target does, and keeps the raw values it received.
class TRecordingTarget final : public TPatternTarget {
public:
    void SetRulePosition(TRuleSlider which, std::int32_t value) override {
        ReceivedRules[static_cast<int>(which)] = value;
        settings_.SetRulePosition(which, value);
    }
    void SetFlag(TPatternFlag which, bool checked) override {
        ReceivedFlags[static_cast<int>(which)] = checked;
        settings_.SetFlag(which, checked);
    }
    TPatternPaintColours CurrentPaintColours() const override {
        ++ColoursAsked;
        PaintedWith = settings_.CurrentPaintColours();
        return *PaintedWith;
    }

    void Reset() {
        settings_ = TMemoryPatternTarget{};
        ReceivedRules.fill(std::nullopt);
        ReceivedFlags.fill(std::nullopt);
        ColoursAsked = 0;
        PaintedWith.reset();
    }
    const TPatternSettings& Settings() const { return settings_.Settings; }

    std::array<std::optional<std::int32_t>, RuleSliderCount> ReceivedRules;
    std::array<std::optional<bool>, PatternFlagCount> ReceivedFlags;
    mutable int ColoursAsked = 0;
    mutable std::optional<TPatternPaintColours> PaintedWith;

private:
    TMemoryPatternTarget settings_;
};

struct TPaint {
    int X, Y;
    TColor Colour;
};

// Keeps the requests in room reserved once; a reader that paints more cells than the board has
// is a finding in itself.
class TRecordingSink final : public TCellPaintSink {
public:
    QUORVEL_UNTRACED void PaintCell(int x, int y, TColor colour) override {
        Require(Count < Paints.size());
        Paints[Count++] = {x, y, colour};
    }
    std::array<TPaint, BoardCellCount> Paints;
    std::size_t Count = 0;
};

// The board between two guard zones, so that a store just before or after it shows.
struct TGuardedBoard {
    static constexpr std::uint8_t GuardByte = 0xA5;
    std::array<std::uint8_t, 256> Before;
    TBoard Board;
    std::array<std::uint8_t, 256> After;
};

constexpr std::int32_t Untouched = -123456789;
constexpr std::uint8_t Mark = 1;

struct THarness {
    THarness() {
        Guarded.Before.fill(TGuardedBoard::GuardByte);
        Guarded.After.fill(TGuardedBoard::GuardByte);
        Start.Cells.Fill(Untouched);
        Start.BornMarks.Fill(Mark);
        Start.DyingMarks.Fill(Mark);
        Guarded.Board = Start;
    }

    TBoard Start; // the board before each input, compared with memcmp, which is fast
    TGuardedBoard Guarded;
    TRecordingTarget Target;
    TRecordingSink Sink;
    const TAgePalette Palette = StartAgePalette();
};

// Record `record` of the input, which must hold it.
QUORVEL_UNTRACED std::int32_t RecordValue(std::span<const std::uint8_t> input,
                                          std::int64_t record) {
    const std::uint8_t* at = input.data() + record * RecordBytes;
    return DecodeRecord({at[0], at[1], at[2], at[3]});
}

QUORVEL_UNTRACED std::optional<std::int32_t> RecordAt(std::span<const std::uint8_t> input,
                                                      std::int64_t record) {
    if (record >= std::int64_t(input.size() / RecordBytes)) return std::nullopt;
    return RecordValue(input, record);
}

QUORVEL_UNTRACED bool AllEqual(std::span<const std::uint8_t> bytes, std::uint8_t value) {
    for (const std::uint8_t b : bytes)
        if (b != value) return false;
    return true;
}

QUORVEL_UNTRACED void Check(const THarness& h, std::span<const std::uint8_t> input, bool failed) {
    const TBoard& board = h.Guarded.Board;
    const std::size_t records = input.size() / RecordBytes;

    // A file ends inside its header exactly when it has 1 to 15 whole records.
    Require(failed == (records >= 1 && records < HeaderRecordCount));

    // Every header record present reached the target raw, and the settings hold it clamped.
    for (int s = 0; s < RuleSliderCount; ++s) {
        const auto which = static_cast<TRuleSlider>(s);
        const std::optional<std::int32_t> record = RecordAt(input, RuleRecord(which));
        Require(h.Target.ReceivedRules[s] == record);
        const std::int32_t applied = RuleValue(h.Target.Settings().Rules, which);
        Require(applied >= RuleMin && applied <= RuleMax);
        const std::int32_t start = RuleValue(StartRules, which);
        Require(applied == (record ? std::clamp<std::int32_t>(*record, RuleMin, RuleMax) : start));
    }
    for (int f = 0; f < PatternFlagCount; ++f) {
        const auto which = static_cast<TPatternFlag>(f);
        const std::optional<std::int32_t> record = RecordAt(input, FlagRecord(which));
        Require(h.Target.ReceivedFlags[f] ==
                (record ? std::optional(*record == FlagChecked) : std::nullopt));
    }
    const bool wholeHeader = records >= HeaderRecordCount;
    Require(h.Target.ColoursAsked == (wholeHeader ? 1 : 0));

    // Nothing outside the board, no mark touched.
    Require(AllEqual(h.Guarded.Before, TGuardedBoard::GuardByte));
    Require(AllEqual(h.Guarded.After, TGuardedBoard::GuardByte));
    Require(board.BornMarks.Data == h.Start.BornMarks.Data);
    Require(board.DyingMarks.Data == h.Start.DyingMarks.Data);

    // Each cell holds its record where the file reaches it and is untouched elsewhere. Each
    // stored cell not below 0 was painted once, in file order, on the board, in its age colour
    // (colour mode) or the cell colour, or in the background colour for 0, as the settings were
    // after the header.
    const std::int32_t maxX = RecordAt(input, MaxXRecord).value_or(BoardMinX - 1);
    const std::int32_t maxY = RecordAt(input, MaxYRecord).value_or(BoardMinY - 1);
    const int rowsInFile = maxY < BoardMinY ? 0 : std::min(maxY, BoardMaxY) - BoardMinY + 1;
    std::size_t painted = 0;
    for (int x = BoardMinX; x <= BoardMaxX; ++x) {
        const std::int32_t* column = &board.Cells.Data[BoardIndex(x, BoardMinY)];
        const std::int32_t* startColumn = &h.Start.Cells.Data[BoardIndex(x, BoardMinY)];
        const std::int64_t first = CellRecordIndex(x, BoardMinY, maxY);
        const int storedRows =
            !wholeHeader || x > maxX
                ? 0
                : int(std::clamp<std::int64_t>(std::int64_t(records) - first, 0, rowsInFile));
        for (int i = 0; i < storedRows; ++i) {
            const std::int32_t v = RecordValue(input, first + i);
            Require(column[i] == v);
            if (v < 0) continue;
            const TPatternPaintColours& colours = *h.Target.PaintedWith;
            const TColor expected = v == 0               ? colours.BackgroundColour
                                    : colours.ColourMode ? h.Palette[v]
                                                         : colours.CellColour;
            Require(painted < h.Sink.Count);
            const TPaint& p = h.Sink.Paints[painted++];
            Require(p.X == x && p.Y == BoardMinY + i && p.Colour == expected);
        }
        Require(std::memcmp(column + storedRows, startColumn + storedRows,
                            sizeof(std::int32_t) * std::size_t(BoardRows - storedRows)) == 0);
    }
    Require(h.Sink.Count == painted);
}

THarness& Harness() {
    static THarness harness;
    return harness;
}

} // namespace
} // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel;
    THarness& h = Harness();
    h.Guarded.Board.Cells = h.Start.Cells;
    h.Target.Reset();
    h.Sink.Count = 0;

    const std::span<const std::uint8_t> input(data, size);
    TMemorySource source(input);
    bool failed = false;
    try {
        ReadPattern(source, h.Target, h.Guarded.Board, h.Palette, h.Sink);
    } catch (const TPatternFileError& e) {
        Require(std::strcmp(e.what(), ReadBeyondEndOfFile) == 0);
        failed = true;
    }
    Check(h, input, failed);
    return 0;
}
