/*
 * Keeps rule values and flags in plain members, from which the paint colours are then taken.
 */
#include "patterns/memory_pattern_target.h"

#include <algorithm>

namespace quorvel {

void TMemoryPatternTarget::SetRulePosition(TRuleSlider which, std::int32_t value) {
    RuleValue(Settings.Rules, which) = std::clamp<std::int32_t>(value, RuleMin, RuleMax);
}

void TMemoryPatternTarget::SetFlag(TPatternFlag which, bool checked) {
    // Compared before the new flag is stored, since afterwards the two would always match; setting
    // the mode already in force keeps the current colours.
    if (which == TPatternFlag::ColourMode && checked != Settings.ColourMode) {
        CellColour = ColourSwitchCellColour;
        BackgroundColour = ColourSwitchBackgroundColour;
    }
    FlagValue(Settings, which) = checked;
}

TPatternPaintColours TMemoryPatternTarget::CurrentPaintColours() const {
    return {Settings.ColourMode, CellColour, BackgroundColour};
}

} // namespace quorvel
