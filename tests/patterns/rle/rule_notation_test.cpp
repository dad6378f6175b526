// Rules in the notations of Life pattern files, and back to the program's rule set.

#include "patterns/rle/rule_notation.h"

#include <gtest/gtest.h>

#include <random>

namespace quorvel {
namespace {

// Takes rules through their written forms and back: RuleNotation turns a rule set into text,
// ParseRuleNotation turns text into a transition table plus a topology suffix, and FitProgramRule
// looks for a rule set that plays a table. Results are mostly compared as tables, with TableOf
// giving the expected one, because different rule sets can play alike. ProgramRuleComments and
// ParseProgramRuleComments take the other way, which keeps the rule set itself.
constexpr std::array<bool, NeighbourCount> AllNine = {true, true, true, true, true,
                                                      true, true, true, true};
// Conway's Life as a MAP string, the form general Life programs give it.
constexpr char LifeMap[] = "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaID"
                           "ogIAAgACAAIAAAAAAAA";

constexpr std::array<bool, NeighbourCount> Hexagonal = {true, true,  false, true, false,
                                                        true, false, true,  true};
constexpr std::array<bool, NeighbourCount> VonNeumann = {false, true,  false, true, false,
                                                         true,  false, true,  false};

// `above` is the highest count a living cell survives with and `below` the lowest, so (3, 3, 2) is
// B3/S23 and a `below` greater than `above` lets nothing survive.
TRuleSet Rule(int born, int above, int below,
              std::array<bool, NeighbourCount> mask = StartRules.NeighbourMask) {
    return {born, above, below, mask};
}

TEST(RuleNotationTest, WritesBirthAndSurvivalWhenTheEightAroundAreCounted) {
    struct TCase {
        TRuleSet Rules;
        bool ShowBorn;
        const char* Notation;
        bool Rebirth;
    };
    // In the last three cases the birth count lies outside 2..3 and joins the survival digits: 5
    // gives S235, 1 gives S123, 4 gives S234. Under the start rule 3 survives anyway, so the mark
    // changes nothing.
    const TCase cases[] = {
        {StartRules, false, "B3/S23", false},
        {Rule(3, 8, 1), false, "B3/S12345678", false},
        {Rule(2, 1, 5), false, "B2/S", false}, // no count survives
        // A born mark on a living cell matters only where the birth count would kill it.
        {StartRules, true, "B3/S23", false},
        {Rule(5, 3, 2), true, "B5/S235", true},
        {Rule(1, 3, 2), true, "B1/S123", true},
        {Rule(4, 3, 2), true, "B4/S234", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Notation);
        EXPECT_EQ(RuleNotation(c.Rules, c.ShowBorn), c.Notation);
        EXPECT_EQ(RebirthMatters(c.Rules, c.ShowBorn), c.Rebirth);
    }
}

// With the centre counted, a living cell adds itself: 2 or 3 living neighbours make 3 or 4, the
// range given here. A dead cell adds nothing, so birth stays at 3.
TEST(RuleNotationTest, WritesTheWholeTableAsMapForAnyOtherMask) {
    // Counting the centre too, with survival shifted by one, is Life again.
    EXPECT_EQ(RuleNotation(Rule(3, 4, 3, AllNine), false), LifeMap);
    auto noNorth = StartRules.NeighbourMask;
    noNorth[N] = false;
    const std::string map = RuleNotation(Rule(2, 3, 2, noNorth), false);
    EXPECT_EQ(map.substr(0, 3), "MAP");
    // The table has one bit for each of the 512 states of the nine cells; at 6 bits a character
    // that takes 86 characters after "MAP".
    EXPECT_EQ(map.size(), 3u + 86u);
    EXPECT_NE(map, LifeMap);
}

TEST(RuleNotationTest, ReadsTheUsualSpellingsOfARule) {
    const TTransitionTable life = TableOf(StartRules, false);
    // Without letters the survival digits come first, as in "23/3". Digits may be out of order or
    // repeated, and the "=" padding of a MAP string may be there or not.
    for (const std::string& text :
         std::vector<std::string>{"B3/S23", "b3/s23", "B3S23", "S23/B3", "23/3", LifeMap,
                                  std::string(LifeMap) + "==", "B3/S32", "B33/S23"}) {
        SCOPED_TRACE(text);
        const auto parsed = ParseRuleNotation(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Table, life);
        EXPECT_EQ(parsed->Topology, "");
    }
    const auto bounded = ParseRuleNotation("B36/S23:P104,86");
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->Topology, "P104,86");
    // The part after the colon goes to Topology alone and leaves the table as it is without it.
    EXPECT_EQ(bounded->Table, ParseRuleNotation("B36/S23")->Table);
    EXPECT_NE(bounded->Table, life);
}

// "…H" counts the six cells 110 101 011 of the block, "…V" the four 010 101 010; both are read
// as those masks and written back so whenever the mask is one of them.
TEST(RuleNotationTest, ReadsAndWritesTheHexagonalAndVonNeumannNeighbourhoods) {
    struct TCase {
        std::vector<std::string> Spellings;
        TRuleSet Rules;
    };
    // The first spelling in each case is the one RuleNotation must write; the others are only
    // read.
    const TCase cases[] = {
        {{"B2/S34H", "b2/s34h", "S34/B2H", "34/2H", "B2/S43H"}, Rule(2, 4, 3, Hexagonal)},
        {{"B3/S23V", "b3/s23v", "B3S23V", "23/3V"}, Rule(3, 3, 2, VonNeumann)},
        {{"B1/S123456H"}, Rule(1, 6, 1, Hexagonal)},
        {{"B4/S4V"}, Rule(4, 4, 4, VonNeumann)},
    };
    for (const TCase& c : cases) {
        for (const std::string& text : c.Spellings) {
            SCOPED_TRACE(text);
            // With the suffix added, the H or V stands before the colon rather than at the end of
            // the text.
            const auto parsed = ParseRuleNotation(text + ":P104,86");
            ASSERT_TRUE(parsed);
            EXPECT_EQ(parsed->Topology, "P104,86");
            EXPECT_EQ(parsed->Table, TableOf(c.Rules, false));
            const auto fitted = FitProgramRule(parsed->Table);
            ASSERT_TRUE(fitted);
            // The mask must come back exactly, while the three counts need only give the same
            // table.
            EXPECT_EQ(fitted->Rules.NeighbourMask, c.Rules.NeighbourMask);
            EXPECT_EQ(TableOf(fitted->Rules, fitted->ShowBorn), parsed->Table);
        }
        EXPECT_EQ(RuleNotation(c.Rules, false), c.Spellings[0]);
    }
    // Every rule on these masks, "Show born blocks" too, is written so and reads back the same.
    for (const auto& mask : {Hexagonal, VonNeumann})
        for (int born = 1; born <= 8; ++born)
            for (int above = 1; above <= 8; ++above)
                for (int below = 1; below <= 8; ++below)
                    for (const bool showBorn : {false, true}) {
                        // Some of these counts are more than the six or four cells can reach, such
                        // as 8. Reading refuses such digits, so the notation must leave them out
                        // to read back.
                        const TRuleSet rules = Rule(born, above, below, mask);
                        const std::string text = RuleNotation(rules, showBorn);
                        ASSERT_EQ(text.back(), mask == Hexagonal ? 'H' : 'V') << text;
                        const auto parsed = ParseRuleNotation(text);
                        ASSERT_TRUE(parsed) << text;
                        ASSERT_EQ(parsed->Table, TableOf(rules, showBorn)) << text;
                    }
    // A count the neighbourhood cannot reach, and the centre counted too, are no such rule.
    EXPECT_FALSE(ParseRuleNotation("B7/S34H"));
    // Only four cells are counted under V, so 5 can never occur.
    EXPECT_FALSE(ParseRuleNotation("B3/S25V"));
    auto hexagonalAndCentre = Hexagonal;
    hexagonalAndCentre[C] = true;
    EXPECT_EQ(RuleNotation(Rule(2, 4, 3, hexagonalAndCentre), false).substr(0, 3), "MAP");
}

TEST(RuleNotationTest, RefusesWhatIsNoTwoStateRuleOfTheBlock) {
    // The MAP cases are an empty one, one too short, and one of the full 89 characters whose last
    // is no base64 digit.
    for (const std::string& text :
         std::vector<std::string>{"", "Life", "B3", "S23", "B9/S23", "B3/S23/G4", "B3/S2x3", "MAP",
                                  "MAPARYX", std::string(LifeMap).substr(0, 88) + "!", "23/3/2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseRuleNotation(text));
    }
}

TEST(RuleNotationTest, EveryWrittenRuleReadsBackToTheSameTable) {
    std::mt19937 random(9);
    for (int i = 0; i < 300; ++i) {
        TRuleSet rules = Rule(1 + random() % 8, 1 + random() % 8, 1 + random() % 8);
        for (bool& counted : rules.NeighbourMask) counted = random() % 4 != 0;
        // A random mask seldom has a short notation, so every third rule takes the start mask to
        // try the B/S form as well as MAP.
        if (i % 3 == 0) rules.NeighbourMask = StartRules.NeighbourMask;
        const bool showBorn = random() % 2;
        // The comment lines name the whole rule, so a failure shows which random one it was.
        SCOPED_TRACE(ProgramRuleComments(rules, showBorn)[0] +
                     ProgramRuleComments(rules, showBorn)[1]);
        const auto parsed = ParseRuleNotation(RuleNotation(rules, showBorn));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Table, TableOf(rules, showBorn));
    }
}

TEST(RuleNotationTest, FindsAProgramRuleForEveryTableOfOne) {
    // Several rules can share a table; whichever is found must give the same table.
    std::mt19937 random(4);
    for (int i = 0; i < 40; ++i) {
        TRuleSet rules = Rule(1 + random() % 8, 1 + random() % 8, 1 + random() % 8);
        for (bool& counted : rules.NeighbourMask) counted = random() % 3 != 0;
        const bool showBorn = random() % 2;
        SCOPED_TRACE(ProgramRuleComments(rules, showBorn)[0] +
                     ProgramRuleComments(rules, showBorn)[1]);
        const auto fitted = FitProgramRule(TableOf(rules, showBorn));
        ASSERT_TRUE(fitted);
        // Comparing rule sets here would fail on good answers: a count the mask cannot reach, for
        // one, can be changed without changing the table.
        EXPECT_EQ(TableOf(fitted->Rules, fitted->ShowBorn), TableOf(rules, showBorn));
    }
    // Where the table leaves a choice, the start rule's values are kept.
    const auto life = FitProgramRule(ParseRuleNotation(LifeMap)->Table);
    ASSERT_TRUE(life);
    // Rule(3, 4, 3, AllNine) plays this same table, as the MAP test shows, and so does the start
    // rule with ShowBorn on; neither may be chosen.
    EXPECT_EQ(life->Rules, StartRules);
    EXPECT_FALSE(life->ShowBorn);
    const auto survivesOn235 = FitProgramRule(ParseRuleNotation("B5/S235")->Table);
    ASSERT_TRUE(survivesOn235);
    // Survival on 2, 3 and 5 has a gap at 4, which one range cannot give. The range 2..3 with a
    // birth count of 5 and ShowBorn on does.
    EXPECT_EQ(survivesOn235->Rules, Rule(5, 3, 2));
    EXPECT_TRUE(survivesOn235->ShowBorn);
}

TEST(RuleNotationTest, FindsNoProgramRuleForTablesItCannotPlay) {
    // A mask counting only north would give count 1 here, but also when other cells live beside
    // it, where this table has no birth.
    TTransitionTable northOnly; // born where only the north cell lives: not a count
    northOnly[BlockBit(N)] = true;
    // A rule set has one birth count from 1 to 8 and one survival range, which ShowBorn can widen
    // by the birth count alone. B0 and B36 break the first limit, S1357 the second.
    for (const TTransitionTable& table :
         {ParseRuleNotation("B0/S23")->Table, ParseRuleNotation("B36/S23")->Table,
          ParseRuleNotation("B3/S1357")->Table, northOnly}) {
        EXPECT_FALSE(FitProgramRule(table));
    }
}

TEST(RuleNotationTest, TheCommentLinesKeepTheProgramsOwnRule) {
    TRuleSet rules = Rule(2, 4, 2, AllNine);
    // NW is the first of the nine digits, so the mask line must begin with 0.
    rules.NeighbourMask[NW] = false;
    const std::vector<std::string> comments = ProgramRuleComments(rules, true);
    EXPECT_EQ(comments, (std::vector<std::string>{
                            "Quorvel 2.0 rule: Born 2, Dead + 4, Dead - 2, Show born blocks 1",
                            "Quorvel 2.0 neighbours: 011111111"}));
    for (const std::string& line : comments) EXPECT_LE(line.size() + 3, 70u); // with "#C "

    // Among other comments, in either order.
    const auto read = ParseProgramRuleComments(
        std::vector<std::string>{"a glider", comments[1], "more", comments[0]});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Rules, rules);
    EXPECT_TRUE(read->ShowBorn);

    const std::string mask = comments[1];
    // Each bad rule line is paired with the good mask line, so it alone can cause the refusal: 9
    // and 0 are outside 1..8, and the ShowBorn figure must be 0 or 1.
    for (const std::string& bad : std::vector<std::string>{
             "Quorvel 2.0 rule: Born 9, Dead + 4, Dead - 2, Show born blocks 1",
             "Quorvel 2.0 rule: Born 2, Dead + 0, Dead - 2, Show born blocks 1",
             "Quorvel 2.0 rule: Born 2, Dead + 4, Dead - 2, Show born blocks 2",
             "Quorvel 2.0 rule: Born 99999999999, Dead + 4", "a comment"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseProgramRuleComments(std::vector<std::string>{bad, mask}));
    }
    // Eight digits, a digit other than 0 or 1, and ten digits: the mask needs exactly nine.
    for (const std::string& bad : std::vector<std::string>{"Quorvel 2.0 neighbours: 01111111",
                                                           "Quorvel 2.0 neighbours: 011121111",
                                                           "Quorvel 2.0 neighbours: 0111111110"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseProgramRuleComments(std::vector<std::string>{comments[0], bad}));
    }
    // Half of the pair is not enough; a rule without its mask is not filled up from the start
    // rule.
    EXPECT_FALSE(ParseProgramRuleComments(std::vector<std::string>{comments[0]}));
}

} // namespace
} // namespace quorvel
