#include "cli/rle_conversion.h"

#include "cli/pattern_loading.h"
#include "cli/tool_error.h"
#include "patterns/file_access.h"
#include "patterns/pattern_writer.h"
#include "patterns/rle/rle_reader.h"
#include "patterns/rle/rle_writer.h"
#include "patterns/rle/rule_notation.h"
#include "view/cell_geometry.h"

#include <array>

namespace quorvel {
namespace {

// Far more than any RLE of a board this size needs, comments and all; it keeps a wrong file (a
// disk image, an endless device) from filling the memory.
constexpr std::size_t MaxRleBytes = std::size_t{64} << 20;

// Read as the pattern reader reads its files, so that a named pipe cannot freeze the tool.
std::string ReadWholeFile(const std::filesystem::path& path) {
    TFileSource file(path);
    std::string text;
    std::array<unsigned char, 65536> buffer;
    while (const std::size_t n = file.Read(buffer)) {
        text.append(reinterpret_cast<const char*>(buffer.data()), n);
        if (text.size() > MaxRleBytes)
            throw TToolError("\"" + path.string() +
                             "\" is larger than 64 MiB, which no RLE "
                             "pattern of this board needs");
    }
    return text;
}

// Text from a file as a message may show it: bytes that a terminal would act on become "?".
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return shown;
}

const std::string StartRuleName = RuleNotation(StartRules, false);

// The program's own rule from its comment lines, where the pattern's rule still has its table.
std::optional<TProgramRule> CommentedRule(const TRlePattern& pattern, const TParsedRule& parsed) {
    const std::optional<TProgramRule> rule = ParseProgramRuleComments(pattern.Comments);
    if (rule && TableOf(rule->Rules, rule->ShowBorn) == parsed.Table) return rule;
    return std::nullopt;
}

// The pattern's rule when the program can play it; otherwise the start rule, with a note.
TPatternSettings SettingsForRule(const TRlePattern& pattern, bool& onInnerPlane,
                                 std::ostream& notes) {
    TPatternSettings settings;
    onInnerPlane = false;
    const std::optional<std::string>& rule = pattern.Rule;
    if (!rule) return settings; // RLE without a rule is Conway's Life, the start rule
    const std::optional<TParsedRule> parsed = ParseRuleNotation(*rule);
    onInnerPlane = parsed && parsed->Topology == InnerRangeTopology().substr(1);
    std::optional<TProgramRule> fitted;
    if (parsed) fitted = CommentedRule(pattern, *parsed);
    const bool ownRule = fitted.has_value();
    if (parsed && !fitted) fitted = FitProgramRule(parsed->Table);
    if (!fitted) {
        notes << "quorvel-run: note: the rule \"" << Printable(*rule)
              << "\" is not one this program can play; the start rule " << StartRuleName
              << " is used instead\n";
        return settings;
    }
    settings.Rules = fitted->Rules;
    settings.ShowBorn = fitted->ShowBorn;
    if (fitted->ShowBorn && !ownRule)
        notes << "quorvel-run: note: the rule \"" << Printable(*rule)
              << "\" is played with \"Show born blocks\" on, which keeps a living cell with "
              << fitted->Rules.BirthNeighbours << " counted neighbours alive\n";
    if (!parsed->Topology.empty() && !onInnerPlane)
        notes << "quorvel-run: note: the pattern's grid \"" << Printable(parsed->Topology)
              << "\" is not this board; the board's own edges apply\n";
    return settings;
}

} // namespace

void ConvertToRle(const std::filesystem::path& input, const std::filesystem::path& output,
                  std::ostream& notes) {
    const TLoadedPattern loaded = LoadPatternFile(input);
    const TRleText rle = WriteRle(loaded.Board, loaded.Settings);
    for (const std::string& warning : rle.Warnings)
        notes << "quorvel-run: warning: " << warning << "\n";
    ReplaceFile(output, std::span(reinterpret_cast<const unsigned char*>(rle.Text.data()),
                                  rle.Text.size()));
}

TConvertedPattern ConvertRleText(std::string_view text, const std::string& name,
                                 const std::optional<TBoardCell>& topLeft, std::ostream& notes) {
    const TRleReadResult read = ReadRle(text, BoardColumns, BoardRows);
    if (const auto* error = std::get_if<TRleError>(&read))
        throw TRleFileError(name + ", line " + std::to_string(error->Line) + ", column " +
                            std::to_string(error->Column) + ": " + error->Message);
    const TRlePattern& pattern = std::get<TRlePattern>(read);

    TConvertedPattern converted;
    bool onInnerPlane = false;
    converted.Settings = SettingsForRule(pattern, onInnerPlane, notes);
    TBoardCell at;
    if (topLeft) {
        at = *topLeft;
    } else if (onInnerPlane && pattern.Position) {
        at = InnerRangeMiddle();
        at.X += pattern.Position->X;
        at.Y += pattern.Position->Y;
    } else {
        const TPlacement placement =
            onInnerPlane ? TPlacement::CentreOfInnerRange : TPlacement::CentreOfView;
        at = DefaultTopLeft(pattern.Width, pattern.Height, placement, SmallestViewLastCell);
    }
    TPlacedPattern placed = PlacePattern(pattern, at);
    if (placed.LivingOnOuterRing > 0)
        notes << "quorvel-run: note: " << placed.LivingOnOuterRing
              << " living cells lie on the board's outer ring, where they never change\n";
    converted.Board = placed.Board;
    return converted;
}

void ConvertFromRle(const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::optional<TBoardCell>& topLeft, std::ostream& notes) {
    const std::string text = ReadWholeFile(input);
    const TConvertedPattern converted = ConvertRleText(text, input.string(), topLeft, notes);
    WritePattern(output, converted.Settings, converted.Board);
}

} // namespace quorvel
