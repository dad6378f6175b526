#pragma once
// Rules as the Life pattern formats write them: "B3/S23" (birth and survival counts of the eight
// surrounding cells; "B2/S34H" of the hexagonal six, 110 101 011 in the 3x3 block, "B3/S23V" of
// von Neumann's four, 010 101 010) or "MAP" and 86 base64 characters (the whole transition table,
// bit n of the table in character n / 6, most significant bit first). A topology may follow after a
// colon, such as ":P104,86", a bounded plane 104 cells wide and 86 high.

#include "patterns/rle/transition_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// "B.../S..." when the eight surrounding cells are counted, "B.../S...H" or "B.../S...V" for the
// hexagonal and the von Neumann neighbourhood, "MAP..." for any other mask; either way the table
// of TableOf(rules, showBorn), without a topology.
std::string RuleNotation(const TRuleSet& rules, bool showBorn);

// True when "Show born blocks" changes what lives: a living cell that would die with exactly
// BirthNeighbours counted cells is born again. The written rule holds that as survival, which
// the program's own rule can only say with the flag.
bool RebirthMatters(const TRuleSet& rules, bool showBorn);

// The program's own rule in two comment lines of its RLE files, since several of its rules can
// share one table (each line within the format's 70 characters):
//   Quorvel 2.0 rule: Born 3, Dead + 3, Dead - 2, Show born blocks 0
//   Quorvel 2.0 neighbours: 111101111
// (the nine positions NW to SE, 1 where counted). Reading looks for both among `comments`.
std::vector<std::string> ProgramRuleComments(const TRuleSet& rules, bool showBorn);
std::optional<TProgramRule> ParseProgramRuleComments(std::span<const std::string> comments);

struct TParsedRule {
    TTransitionTable Table;
    std::string Topology; // what followed the colon, empty if nothing did
};

// B/S (any case, "B3/S23", "B3S23", "S23/B3" or the older "23/3" with survival first, each with
// an H or V at the end for those neighbourhoods) and MAP notation. Nothing for any other rule, such
// as a named or a multi-state one.
std::optional<TParsedRule> ParseRuleNotation(std::string_view text);

} // namespace quorvel
