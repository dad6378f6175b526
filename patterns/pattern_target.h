#pragma once
// Where the reader applies a file's header. The window implements it with its controls so that
// their handlers run as each record is applied; TMemoryPatternTarget serves runs without one.

#include "core/colour.h"
#include "patterns/pattern_settings.h"

#include <cstdint>

namespace quorvel {

// The colours the reader paints the cells in.
struct TPatternPaintColours {
    bool ColourMode = false;
    TColor CellColour = clBlack;
    TColor BackgroundColour = clSilver;

    bool operator==(const TPatternPaintColours&) const = default;
};

// What the window's colour-mode box selects whenever its state changes, on and off alike: white
// cells on a black background.
inline constexpr TColor ColourSwitchCellColour = clWhite;
inline constexpr TColor ColourSwitchBackgroundColour = clBlack;

class TPatternTarget {
public:
    virtual ~TPatternTarget() = default;

    // The raw value from the file; the target keeps it within 1..8 as a track bar does.
    virtual void SetRulePosition(TRuleSlider which, std::int32_t value) = 0;
    // Runs whatever the check box runs when its state changes, and nothing when it stays.
    virtual void SetFlag(TPatternFlag which, bool checked) = 0;
    // Asked once, after the whole header was applied, so that changes its handlers made count.
    virtual TPatternPaintColours CurrentPaintColours() const = 0;
};

} // namespace quorvel
