#pragma once
// What a pattern file keeps besides the cells: the rule with its mask and the two display flags.
// The window holds these in three track bars and eleven check boxes; the names below say which.

#include "core/rules.h"

#include <cstdint>

namespace quorvel {

// The three rule track bars, in file order.
enum class TRuleSlider : int {
    BirthNeighbours, // TrackBar2
    DeadAbove,       // TrackBar3
    DeadBelow,       // TrackBar4
};
inline constexpr int RuleSliderCount = 3;

// The check boxes a pattern file sets, in file order. The first nine are the mask positions of
// TNeighbour in the same order.
enum class TPatternFlag : int {
    NW,         // CheckBox3
    N,          // CheckBox4
    NE,         // CheckBox5
    W,          // CheckBox14
    C,          // CheckBox13
    E,          // CheckBox10
    SW,         // CheckBox9
    S,          // CheckBox11
    SE,         // CheckBox12
    ShowBorn,   // CheckBox1
    ColourMode, // CheckBox8
};
inline constexpr int PatternFlagCount = 11;

struct TPatternSettings {
    TRuleSet Rules = StartRules;
    bool ShowBorn = false;
    bool ColourMode = false;

    bool operator==(const TPatternSettings&) const = default;
};

std::int32_t& RuleValue(TRuleSet& rules, TRuleSlider which);
std::int32_t RuleValue(const TRuleSet& rules, TRuleSlider which);
bool& FlagValue(TPatternSettings& settings, TPatternFlag which);
bool FlagValue(const TPatternSettings& settings, TPatternFlag which);

} // namespace quorvel
