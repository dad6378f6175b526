/*
 * Writes the inner range as RLE text and gathers a warning for what that text loses. Comment lines
 * and header come first, then the rows as runs wrapped by TRleLines. The warnings come from
 * separate scans of the same board and rule and do not change the text.
 */
#include "patterns/rle/rle_writer.h"

#include "patterns/rle/rule_notation.h"

namespace quorvel {
namespace {

constexpr std::size_t LineLimit = 70; // the format's longest line

// Collects items into lines of at most 70 characters, never splitting an item.
class TRleLines {
public:
    // A count of 0 adds nothing, so callers may pass an empty run unchecked; a count of 1 is
    // written as the bare tag.
    void Add(int count, char tag) {
        if (count <= 0) return;
        const std::string item = (count > 1 ? std::to_string(count) : "") + tag;
        // A line of exactly 70 characters is still allowed. The item moves whole to the next line,
        // so a count stays beside its tag.
        if (line_.size() + item.size() > LineLimit) Flush();
        line_ += item;
    }
    // Ends the pattern and moves the text out, so it is called once, last.
    std::string Finish() {
        Add(1, '!');
        Flush();
        return std::move(text_);
    }

private:
    void Flush() {
        if (!line_.empty()) text_ += line_ + "\n";
        line_.clear();
    }
    std::string text_, line_;
};

int LivingOnOuterRing(const TBoard& board) {
    int living = 0;
    for (int x = BoardMinX; x <= BoardMaxX; ++x)
        for (int y = BoardMinY; y <= BoardMaxY; ++y)
            if (!InInnerRange(x, y) && board.Cells(x, y) >= 1) ++living;
    return living;
}

int BelowZeroInInnerRange(const TBoard& board) {
    int below = 0;
    for (int x = InnerMinX; x <= InnerMaxX; ++x)
        for (int y = InnerMinY; y <= InnerMaxY; ++y)
            if (board.Cells(x, y) < 0) ++below;
    return below;
}

} // namespace

std::string InnerRangeTopology() {
    return ":P" + std::to_string(InnerColumns) + "," + std::to_string(InnerRows);
}

// The header gives the full inner range even for an empty board, whose cells are then just "!".
TRleText WriteRle(const TBoard& board, const TPatternSettings& settings) {
    TRleText rle;
    const std::string rule = RuleNotation(settings.Rules, settings.ShowBorn);
    for (const std::string& comment : ProgramRuleComments(settings.Rules, settings.ShowBorn))
        rle.Text += "#C " + comment + "\n";
    rle.Text += "x = " + std::to_string(InnerColumns) + ", y = " + std::to_string(InnerRows) +
                ", rule = " + rule + InnerRangeTopology() + "\n";

    TRleLines lines;
    int emptyRows = 0; // rows passed since the last row with a living cell, that row's end too
    for (int y = InnerMinY; y <= InnerMaxY; ++y) {
        int dead = 0;
        bool rowHasLiving = false;
        for (int x = InnerMinX; x <= InnerMaxX;) {
            // Every age from 1 up is written as living, so ages are lost.
            const bool living = board.Cells(x, y) >= 1;
            int run = 0;
            while (x <= InnerMaxX && (board.Cells(x, y) >= 1) == living) ++run, ++x;
            if (!living) {
                // Held back until a living run follows; dead cells at the end of a row are never
                // written.
                dead = run;
                continue;
            }
            // Row ends are written late, before the first living run of a later row. With living
            // cells in the first and fourth rows, the count goes 1, 2, 3 and gives "3$"; empty
            // rows at the bottom leave no trace.
            if (!rowHasLiving) lines.Add(emptyRows, '$');
            rowHasLiving = true;
            lines.Add(dead, 'b');
            lines.Add(run, 'o');
            dead = 0;
        }
        emptyRows = rowHasLiving ? 1 : emptyRows + 1;
    }
    rle.Text += lines.Finish();

    if (const int ring = LivingOnOuterRing(board))
        rle.Warnings.push_back(
            std::to_string(ring) +
            " living cells on the board's outer ring are left out: they never change here, "
            "while a bounded plane has only dead cells beyond its edges");
    if (const int below = BelowZeroInInnerRange(board))
        rle.Warnings.push_back(std::to_string(below) +
                               " cells with values below 0 are written as dead: here they never "
                               "change, while a dead cell can be born");
    // Asks whether the flag changes any outcome, not merely whether it is on.
    if (RebirthMatters(settings.Rules, settings.ShowBorn))
        rle.Warnings.push_back(
            "\"Show born blocks\" is on, so a living cell with " +
            std::to_string(settings.Rules.BirthNeighbours) +
            " counted neighbours is born again instead of dying: the rule " + rule +
            " writes that as survival, and only the comment lines keep the program's own rule");
    return rle;
}

} // namespace quorvel
