#pragma once

#include "patterns/pattern_target.h"

namespace quorvel {

// Settings held in plain members, for runs and tests without a window. The rule values are
// clamped like the track bars, and a change of colour mode switches the colours as the window's
// box does; no other flag touches them.
class TMemoryPatternTarget final : public TPatternTarget {
public:
    void SetRulePosition(TRuleSlider which, std::int32_t value) override;
    void SetFlag(TPatternFlag which, bool checked) override;
    TPatternPaintColours CurrentPaintColours() const override;

    TPatternSettings Settings; // the start settings until a file changes them
    TColor CellColour = clBlack;
    TColor BackgroundColour = clSilver;
};

} // namespace quorvel
