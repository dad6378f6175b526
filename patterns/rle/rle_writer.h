#pragma once
// Writing the living cells of the inner range as RLE, for general Life programs.
//
// The board has edges: the inner range evolves, the outer ring around it is read but never
// changes. With an empty outer ring that is a bounded plane the size of the inner range, which
// the rule's ":P104,86" says; its cells outside are always dead. The pattern is written as the
// whole inner range (104 x 86, leading empty rows and columns written as runs), so a program
// that centres a pattern of the grid's size on the grid puts every cell where it was. Two
// comment lines before the header keep the program's own rule.

#include "core/board.h"
#include "patterns/pattern_settings.h"

#include <string>
#include <vector>

namespace quorvel {

struct TRleText {
    std::string Text;
    // What the RLE cannot keep, one sentence each: living cells on the outer ring, cells below 0,
    // a rule that "Show born blocks" changes.
    std::vector<std::string> Warnings;
};

TRleText WriteRle(const TBoard& board, const TPatternSettings& settings);

// ":P104,86", the bounded plane of the inner range.
std::string InnerRangeTopology();

} // namespace quorvel
