/*
 * Converts between RLE text and a loaded pattern. Reading goes from text to parsed pattern, then
 * to settings, then to a top-left cell, and last to the placed board. The rule is settled before
 * the place, because the grid it names also decides where the pattern goes. What stops a
 * conversion is thrown, while what is merely lost or changed is written to the notes.
 */
#include "cli/rle_conversion.h"

#include "cli/tool_error.h"
#include "patterns/rle/rle_reader.h"
#include "patterns/rle/rle_writer.h"
#include "patterns/rle/rule_notation.h"
#include "patterns/shown_text.h"
#include "view/cell_geometry.h"

namespace quorvel {
namespace {

const std::string StartRuleName = RuleNotation(StartRules, false);

// The program's own rule from its comment lines, where the pattern's rule still has its table.
std::optional<TProgramRule> CommentedRule(const TRlePattern& pattern, const TParsedRule& parsed) {
    // The comments count only while they yield the same table as the rule in the header. If
    // someone edited the header's rule and left the comments alone, the tables differ and the
    // header wins.
    const std::optional<TProgramRule> rule = ParseProgramRuleComments(pattern.Comments);
    if (rule && TableOf(rule->Rules, rule->ShowBorn) == parsed.Table) return rule;
    return std::nullopt;
}

// The pattern's rule when the program can play it; otherwise an error, or the start rule with a
// note where the user asked for that.
TPatternSettings SettingsForRule(const TRlePattern& pattern, bool substitute, bool& onInnerPlane,
                                 std::ostream& notes) {
    TPatternSettings settings;
    onInnerPlane = false;
    const std::optional<std::string>& rule = pattern.Rule;
    if (!rule) return settings; // RLE without a rule is Conway's Life, the start rule
    const std::optional<TParsedRule> parsed = ParseRuleNotation(*rule);
    // The topology is compared without the first character of the inner range's notation. This is
    // set before the rule is fitted, so a pattern whose rule gets substituted is still placed on
    // the plane it names.
    onInnerPlane = parsed && parsed->Topology == InnerRangeTopology().substr(1);
    std::optional<TProgramRule> fitted;
    if (parsed) fitted = CommentedRule(pattern, *parsed);
    const bool ownRule = fitted.has_value();
    // The search for a matching program rule runs only when the comments gave none, so settings
    // recorded there are kept rather than replaced by an equivalent.
    if (parsed && !fitted) fitted = FitProgramRule(parsed->Table);
    // Reached both when the notation cannot be parsed and when its table fits no program rule.
    if (!fitted) {
        const std::string unplayable =
            "the rule " + QuotedText(*rule) + " is not one this program can play";
        if (!substitute)
            throw TToolError(unplayable + " (--substitute-rule plays the start rule " +
                             StartRuleName + " in its place)");
        notes << "quorvel-run: note: " << unplayable << "; the start rule " << StartRuleName
              << " is used instead\n";
        return settings;
    }
    settings.Rules = fitted->Rules;
    settings.ShowBorn = fitted->ShowBorn;
    // A rule taken from the comments already carries its own ShowBorn, so the note is only for a
    // rule where the fitting chose it.
    if (fitted->ShowBorn && !ownRule)
        notes << "quorvel-run: note: the rule " << QuotedText(*rule)
              << " is played with \"Show born blocks\" on, which keeps a living cell with "
              << fitted->Rules.BirthNeighbours << " counted neighbours alive\n";
    // `parsed` holds a value here, since `fitted` is set only from a parsed rule.
    if (!parsed->Topology.empty() && !onInnerPlane)
        notes << "quorvel-run: note: the pattern's grid " << QuotedText(parsed->Topology)
              << " is not this board; the board's own edges apply\n";
    return settings;
}

} // namespace

TLoadedPattern ConvertRleText(std::string_view text, const std::string& name,
                              const TRleChoices& choices, std::ostream& notes) {
    const TRleReadResult read = ReadRle(text, BoardColumns, BoardRows);
    if (const auto* error = std::get_if<TRleError>(&read))
        throw TRleFileError(name + ", line " + std::to_string(error->Line) + ", column " +
                            std::to_string(error->Column) + ": " + error->Message);
    const TRlePattern& pattern = std::get<TRlePattern>(read);

    TLoadedPattern converted;
    bool onInnerPlane = false;
    converted.Settings = SettingsForRule(pattern, choices.SubstituteRule, onInnerPlane, notes);
    TBoardCell at;
    // The caller's cell wins over everything. The pattern's own position is used only when its
    // rule names the inner plane; on another grid it is ignored and the default placement applies.
    if (choices.TopLeft) {
        at = *choices.TopLeft;
    } else if (onInnerPlane && pattern.Position) {
        at = TopLeftAtPosition(pattern, *pattern.Position);
    } else {
        const TPlacement placement =
            onInnerPlane ? TPlacement::CentreOfInnerRange : TPlacement::CentreOfView;
        at = DefaultTopLeft(pattern.Width, pattern.Height, placement, SmallestViewLastCell);
    }
    TPlacedPattern placed = PlacePattern(pattern, at);
    if (placed.LivingOnOuterRing > 0)
        notes << "quorvel-run: note: " << placed.LivingOnOuterRing
              << " living cells lie on the board's outer ring, where they never change\n";
    // Colours are left as the loaded pattern starts with them, as nothing here sets them.
    converted.Board = placed.Board;
    return converted;
}

std::string BoardAsRle(const TBoard& board, const TPatternSettings& settings, std::ostream& notes) {
    TRleText rle = WriteRle(board, settings);
    for (const std::string& warning : rle.Warnings)
        notes << "quorvel-run: warning: " << warning << "\n";
    // A member of a local is not moved implicitly on return, so the move is spelled out to avoid
    // copying the text.
    return std::move(rle.Text);
}

} // namespace quorvel
