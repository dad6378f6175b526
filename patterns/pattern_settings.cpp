/*
 * Maps slider and flag numbers to the settings' fields, so callers can loop over them; the const
 * overloads read through the mutable ones, which keeps one mapping for both.
 */
#include "patterns/pattern_settings.h"

namespace quorvel {

std::int32_t& RuleValue(TRuleSet& rules, TRuleSlider which) {
    if (which == TRuleSlider::BirthNeighbours) return rules.BirthNeighbours;
    if (which == TRuleSlider::DeadAbove) return rules.DeadAbove;
    return rules.DeadBelow;
}

std::int32_t RuleValue(const TRuleSet& rules, TRuleSlider which) {
    return RuleValue(const_cast<TRuleSet&>(rules), which);
}

bool& FlagValue(TPatternSettings& settings, TPatternFlag which) {
    switch (which) {
    case TPatternFlag::ShowBorn:
        return settings.ShowBorn;
    case TPatternFlag::ColourMode:
        return settings.ColourMode;
    default:
        // The mask flags are numbered 0 to 8 and index the mask directly: SW is entry 6.
        return settings.Rules.NeighbourMask[static_cast<int>(which)];
    }
}

bool FlagValue(const TPatternSettings& settings, TPatternFlag which) {
    return FlagValue(const_cast<TPatternSettings&>(settings), which);
}

} // namespace quorvel
