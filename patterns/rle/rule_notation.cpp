/*
 * Converts rules between settings, transition tables and text. RuleNotation writes the short B/S
 * form when the mask is one of the known neighbourhoods and the full MAP table otherwise;
 * ParseRuleNotation reads both back into a table. A table does not tell which settings made it, so
 * ProgramRuleComments and ParseProgramRuleComments carry the settings themselves in two comment
 * lines.
 */
#include "patterns/rle/rule_notation.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>

namespace quorvel {
namespace {

constexpr std::string_view Base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Rounded up: 512 blocks at six bits a character need 86 characters, with four bits to spare in
// the last.
constexpr int MapCharacters = (BlockCount + 5) / 6; // 86
constexpr int CentreBit = BlockBit(C);

// The neighbourhoods a B/S rule names: the eight cells around, or with a suffix the hexagonal
// six (H: the square grid sheared so that NE and SW are no neighbours) and von Neumann's four
// (V), as general Life programs write them.
struct TNeighbourhood {
    char Suffix; // '\0' for none
    std::array<bool, NeighbourCount> Mask;
};
constexpr TNeighbourhood Neighbourhoods[] = {
    {'\0', {true, true, true, true, false, true, true, true, true}},
    {'H', {true, true, false, true, false, true, false, true, true}},
    {'V', {false, true, false, true, false, true, false, true, false}},
};

// Puts a mask in the form of a block number, so that `block & bits` leaves just the counted cells.
int MaskBits(const std::array<bool, NeighbourCount>& mask) {
    int bits = 0;
    for (int p = 0; p < NeighbourCount; ++p)
        if (mask[p]) bits |= BlockBit(p);
    return bits;
}

std::string MapNotation(const TTransitionTable& table) {
    std::string text = "MAP";
    for (int i = 0; i < MapCharacters; ++i) {
        int value = 0;
        for (int b = 0; b < 6; ++b) {
            const int bit = i * 6 + b;
            // The lowest block goes into the highest of the six bits: blocks 0 to 5 with only
            // block 5 living give value 1, written "B". Bits past the last block are written as 0.
            value = value << 1 | (bit < BlockCount && table[bit]);
        }
        text += Base64Digits[value];
    }
    return text;
}

std::optional<TTransitionTable> ParseMap(std::string_view digits) {
    while (!digits.empty() && digits.back() == '=') digits.remove_suffix(1);
    // With exactly 86 digits the loops below set each entry of the table, so none is left without
    // a value.
    if (digits.size() != MapCharacters) return std::nullopt;
    TTransitionTable table;
    for (int i = 0; i < MapCharacters; ++i) {
        const auto value = Base64Digits.find(digits[i]);
        if (value == std::string_view::npos) return std::nullopt;
        for (int b = 0; b < 6; ++b) {
            // The same bit order as in MapNotation; the two must change together.
            const int bit = i * 6 + b;
            if (bit < BlockCount) table[bit] = value >> (5 - b) & 1;
        }
    }
    return table;
}

// A run of count digits 0..most as a set; nothing if another character is in it.
std::optional<unsigned> CountSet(std::string_view digits, int most) {
    // Bit n stands for count n: "23" gives 4 + 8 = 12. Order and repeats do not matter, and an
    // empty run is the empty set, as for the births of "B/S23".
    unsigned set = 0;
    for (const char c : digits) {
        if (c < '0' || c > '0' + most) return std::nullopt;
        set |= 1u << (c - '0');
    }
    return set;
}

// Takes a copy because it changes the text: capitals throughout, so "b3/s23" reads too, and the
// suffix cut off.
std::optional<TTransitionTable> ParseBirthSurvival(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    const TNeighbourhood* neighbourhood = &Neighbourhoods[0];
    for (const TNeighbourhood& n : Neighbourhoods)
        if (n.Suffix && !text.empty() && text.back() == n.Suffix) neighbourhood = &n;
    if (neighbourhood->Suffix) text.pop_back();
    std::string_view births, survivals;
    const auto slash = text.find('/');
    // Views into `text` are taken from here on, so the text must not change any more; the suffix
    // had to go before this.
    const std::string_view all = text;
    if (!all.empty() && all.front() == 'B') {
        const auto s = all.find('S');
        if (s == std::string_view::npos) return std::nullopt;
        // The births end at the slash if it stands before the S, else at the S: "B3/S23" and
        // "B3S23" both give "3" and "23". A slash after the S lands in the survivals, where
        // CountSet refuses it.
        births = all.substr(1, (slash != std::string_view::npos && slash < s ? slash : s) - 1);
        survivals = all.substr(s + 1);
    } else if (!all.empty() && all.front() == 'S') {
        const auto b = all.find('B');
        if (b == std::string_view::npos) return std::nullopt;
        survivals = all.substr(1, (slash != std::string_view::npos && slash < b ? slash : b) - 1);
        births = all.substr(b + 1);
    } else if (slash != std::string_view::npos) { // the older form, survival first
        // "23/3" means survival with 2 or 3 and birth with 3.
        survivals = all.substr(0, slash);
        births = all.substr(slash + 1);
    } else {
        return std::nullopt;
    }
    const int maskBits = MaskBits(neighbourhood->Mask);
    // The highest count the neighbourhood allows, 8, 6 or 4, so "B5/S2V" is refused.
    const int most = std::popcount(unsigned(maskBits));
    const auto birthSet = CountSet(births, most);
    const auto survivalSet = CountSet(survivals, most);
    if (!birthSet || !survivalSet) return std::nullopt;
    TTransitionTable table;
    for (int block = 0; block < BlockCount; ++block) {
        // None of the three masks holds the centre, so it is not counted; its bit instead picks
        // the set below. For B3/S23, a living centre with two neighbours finds bit 2 of 12 set and
        // lives on.
        const int count = std::popcount(unsigned(block & maskBits));
        const unsigned set = block & CentreBit ? *survivalSet : *birthSet;
        table[block] = set >> count & 1;
    }
    return table;
}

// Used for writing and parsing alike. The separators after it, such as ", Dead + ", are spelled
// out in both functions and must stay equal, or saved rules no longer read back.
constexpr std::string_view RuleLineStart = "Quorvel 2.0 rule: Born ";
constexpr std::string_view MaskLineStart = "Quorvel 2.0 neighbours: ";

bool Consume(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

// Removes the number from the front of the text and leaves what follows for the next Consume; a
// value outside RuleMin..RuleMax counts as unreadable.
std::optional<int> ConsumeRuleValue(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < RuleMin || value > RuleMax) return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

} // namespace

std::vector<std::string> ProgramRuleComments(const TRuleSet& rules, bool showBorn) {
    std::string mask;
    // One digit per mask position in index order: all but the centre gives "111101111".
    for (const bool counted : rules.NeighbourMask) mask += counted ? '1' : '0';
    return {std::string(RuleLineStart) + std::to_string(rules.BirthNeighbours) + ", Dead + " +
                std::to_string(rules.DeadAbove) + ", Dead - " + std::to_string(rules.DeadBelow) +
                ", Show born blocks " + (showBorn ? "1" : "0"),
            std::string(MaskLineStart) + mask};
}

std::optional<TProgramRule> ParseProgramRuleComments(std::span<const std::string> comments) {
    // The lines may come in any order and among other comments, so each half is kept by itself
    // until both are there. If one is repeated, the last readable one counts.
    std::optional<TProgramRule> values, mask;
    for (std::string_view text : comments) {
        std::optional<int> born, above, below;
        if (Consume(text, RuleLineStart) && (born = ConsumeRuleValue(text)) &&
            Consume(text, ", Dead + ") && (above = ConsumeRuleValue(text)) &&
            Consume(text, ", Dead - ") && (below = ConsumeRuleValue(text)) &&
            (text == ", Show born blocks 0" || text == ", Show born blocks 1")) {
            values = TProgramRule{{*born, *above, *below}, text.back() == '1'};
        } else if (Consume(text, MaskLineStart) && text.size() == NeighbourCount &&
                   text.find_first_not_of("01") == std::string_view::npos) {
            mask = TProgramRule{};
            for (int p = 0; p < NeighbourCount; ++p) mask->Rules.NeighbourMask[p] = text[p] == '1';
        }
    }
    // Half a rule is refused rather than filled up with the starting values.
    if (!values || !mask) return std::nullopt;
    values->Rules.NeighbourMask = mask->Rules.NeighbourMask;
    return values;
}

std::string RuleNotation(const TRuleSet& rules, bool showBorn) {
    const TTransitionTable table = TableOf(rules, showBorn);
    for (const TNeighbourhood& n : Neighbourhoods) {
        // The mask must match exactly; one that also counts the centre, say, matches none and ends
        // as a MAP.
        if (n.Mask != rules.NeighbourMask) continue;
        std::string births = "B", survivals = "S";
        // The block with `count` living cells around a dead centre: the first `count` cells of
        // the neighbourhood.
        int block = 0, count = 0;
        // One block per count is enough, as the table depends on how many mask cells live, not on
        // which. The loop takes one step past the last position to write the full count: for V,
        // counts 0 to 3 are tested before each of the four cells is added and 4 in that last step.
        for (int p = 0; p <= NeighbourCount; ++p) {
            if (p < NeighbourCount && !n.Mask[p]) continue;
            if (table[block]) births += char('0' + count);
            if (table[block | CentreBit]) survivals += char('0' + count);
            if (p == NeighbourCount) break;
            block |= BlockBit(p);
            ++count;
        }
        return births + "/" + survivals + (n.Suffix ? std::string(1, n.Suffix) : "");
    }
    return MapNotation(table);
}

// Compares whole tables, so it is false where the flag is on but leaves every outcome the same.
bool RebirthMatters(const TRuleSet& rules, bool showBorn) {
    return showBorn && TableOf(rules, true) != TableOf(rules, false);
}

std::optional<TParsedRule> ParseRuleNotation(std::string_view text) {
    TParsedRule parsed;
    const auto colon = text.find(':');
    // Cut off before either form is parsed: "B3/S23:P104,86" leaves "B3/S23" to parse and
    // "P104,86" as the topology, without the colon. The topology is passed on as text, unchecked.
    if (colon != std::string_view::npos) {
        parsed.Topology = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
    }
    std::optional<TTransitionTable> table;
    // "MAP" must be in capitals, and its digits are passed on unchanged because their case carries
    // value.
    if (text.size() > 3 && (text.substr(0, 3) == "MAP"))
        table = ParseMap(text.substr(3));
    else
        table = ParseBirthSurvival(std::string(text));
    if (!table) return std::nullopt;
    parsed.Table = *table;
    return parsed;
}

} // namespace quorvel
