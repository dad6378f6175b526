// The transition bit-sliced, in plain C++ on 64-bit words for any processor. A column's 88 rows
// are two words of bits, row r at bit r % 64 of word r / 64, so one logic operation decides 64
// cells: the nine counted neighbours are added by a carry-save tree into four bits of count,
// and what the rule makes of a count is a selection on those bits. The loops over columns and
// over cells are written so that the compiler vectorises them for the baseline instruction set.
// The cells go in and out as bytes: on a board of ages only (0..13, as the window makes them)
// the whole step after the count runs on bytes; any other value takes a path in 32-bit lanes.

#include "core/step_transition.h"

#include "core/age_palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

// Words are read from and written to bytes in memory order.
static_assert(std::endian::native == std::endian::little);
static_assert(BoardRows % 8 == 0 && BoardRows > 64 && BoardRows <= 128);
constexpr int GroupsPerColumn = BoardRows / 8;              // 11 bytes of bits
constexpr int Groups = BoardCellCount / 8;                  // 1166
constexpr std::uint64_t EveryByteOne = 0x0101010101010101u; // bit 0 of each byte

// Eight bytes of 0 or 1, from bytes[8g] on, become the eight bits of packed[g], the first byte
// in bit 0: shifts and ors the compiler vectorises, where a bit-by-bit loop would not.
void PackBytes(const std::uint8_t* bytes, std::uint8_t* packed) {
    for (int g = 0; g < Groups; ++g) {
        std::uint64_t w;
        std::memcpy(&w, bytes + 8 * g, sizeof w);
        w |= w >> 7;
        w |= w >> 14;
        w |= w >> 28;
        packed[g] = std::uint8_t(w);
    }
}

// The reverse: each bit of packed[g] becomes a byte of 0 or 1 from bytes[8g] on.
void UnpackBytes(const std::uint8_t* packed, std::uint8_t* bytes) {
    for (int g = 0; g < Groups; ++g) {
        std::uint64_t w = packed[g];
        w |= w << 28;
        w |= w << 14;
        w |= w << 7;
        w &= EveryByteOne;
        std::memcpy(bytes + 8 * g, &w, sizeof w);
    }
}

// The rows of a column's second word.
constexpr std::uint64_t HighRows = (1ull << (BoardRows - 64)) - 1;

// The bits of a whole board: word 0 and word 1 of every column, apart so that the loops over
// columns vectorise.
struct TPlanes {
    std::array<std::uint64_t, BoardColumns> Low{}, High{};
};

void ReadPlanes(const std::uint8_t* packed, TPlanes& planes) {
    for (int c = 0; c < BoardColumns; ++c) {
        std::uint64_t low, high;
        std::memcpy(&low, packed + GroupsPerColumn * c, sizeof low);
        std::memcpy(&high, packed + GroupsPerColumn * c + 8, sizeof high);
        planes.Low[c] = low;
        planes.High[c] = high & HighRows;
    }
}

void WritePlanes(const TPlanes& planes, std::uint8_t* packed) {
    for (int c = 0; c < BoardColumns; ++c) {
        std::memcpy(packed + GroupsPerColumn * c, &planes.Low[c], 8);
        // A whole word: what spills into the next column is written over by it (or lands in
        // the room after the last), and holds only zero bits anyway.
        std::memcpy(packed + GroupsPerColumn * c + 8, &planes.High[c], 8);
    }
}

// a + b + c of three one-bit numbers per lane: the sum bit and the carry bit.
void FullAdd(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& sum,
             std::uint64_t& carry) {
    const std::uint64_t ab = a ^ b;
    sum = ab ^ c;
    carry = (a & b) | (ab & c);
}

// What the rule makes of each neighbour count, as whole-word masks.
struct TRuleMasks {
    std::array<std::uint64_t, NeighbourCount> Counted; // all ones where the position counts
    std::array<std::uint64_t, 4> BirthBits;            // the bits of BirthNeighbours, 0..9
    std::uint64_t BirthPossible;                       // BirthNeighbours is 0..9
    std::array<std::uint64_t, 10> Dies;                // all ones where a count kills
};

TRuleMasks MasksFor(const TRuleSet& rules) {
    TRuleMasks m{};
    for (int p = 0; p < NeighbourCount; ++p) m.Counted[p] = rules.NeighbourMask[p] ? ~0ull : 0;
    const bool possible = rules.BirthNeighbours >= 0 && rules.BirthNeighbours <= NeighbourCount;
    m.BirthPossible = possible ? ~0ull : 0;
    for (int i = 0; i < 4; ++i)
        m.BirthBits[i] = possible && (rules.BirthNeighbours >> i & 1) ? ~0ull : 0;
    for (int n = 0; n <= NeighbourCount; ++n)
        m.Dies[n] = n > rules.DeadAbove || n < rules.DeadBelow ? ~0ull : 0;
    return m;
}

// The four bits of the count of counted living neighbours, for one word of a column. `west`,
// `middle`, `east` are the living cells of the three columns; `above` holds each column's rows
// moved down by one (the neighbour at dy = -1), `below` moved up by one (dy = +1).
struct TCount {
    std::uint64_t Bit[4];
};
TCount CountNeighbours(const TRuleMasks& m, std::uint64_t westAbove, std::uint64_t middleAbove,
                       std::uint64_t eastAbove, std::uint64_t west, std::uint64_t middle,
                       std::uint64_t east, std::uint64_t westBelow, std::uint64_t middleBelow,
                       std::uint64_t eastBelow) {
    // The nine positions in mask order: NW, N, NE, W, C, E, SW, S, SE.
    const std::uint64_t in[NeighbourCount] = {
        westAbove & m.Counted[NW], middleAbove & m.Counted[N], eastAbove & m.Counted[NE],
        west & m.Counted[W],       middle & m.Counted[C],      east & m.Counted[E],
        westBelow & m.Counted[SW], middleBelow & m.Counted[S], eastBelow & m.Counted[SE]};
    // A carry-save tree: three sums of three, then the ones and the twos added up.
    std::uint64_t s1, c1, s2, c2, s3, c3, ones, c4, twos, fours1, fours2;
    FullAdd(in[0], in[1], in[2], s1, c1);
    FullAdd(in[3], in[4], in[5], s2, c2);
    FullAdd(in[6], in[7], in[8], s3, c3);
    FullAdd(s1, s2, s3, ones, c4);
    FullAdd(c1, c2, c3, twos, fours1);
    fours2 = twos & c4;
    twos ^= c4;
    return {{ones, twos, fours1 ^ fours2, fours1 & fours2}};
}

// Whether each count lies in the set given by one mask per count 0..9: a tree of selections on
// the count's bits, from the lowest up (counts 10 to 15 never occur).
std::uint64_t CountIn(const std::array<std::uint64_t, 10>& set, const TCount& n) {
    auto pick = [](std::uint64_t zero, std::uint64_t one, std::uint64_t bit) {
        return zero ^ ((zero ^ one) & bit);
    };
    const std::uint64_t b0 = n.Bit[0], b1 = n.Bit[1], b2 = n.Bit[2], b3 = n.Bit[3];
    const std::uint64_t p01 = pick(set[0], set[1], b0), p23 = pick(set[2], set[3], b0);
    const std::uint64_t p45 = pick(set[4], set[5], b0), p67 = pick(set[6], set[7], b0);
    const std::uint64_t p89 = pick(set[8], set[9], b0);
    const std::uint64_t p03 = pick(p01, p23, b1), p47 = pick(p45, p67, b1);
    return pick(pick(p03, p47, b2), p89, b3);
}

std::uint64_t CountIs(const TRuleMasks& m, const TCount& n) {
    std::uint64_t match = m.BirthPossible;
    for (int i = 0; i < 4; ++i) match &= ~(n.Bit[i] ^ m.BirthBits[i]);
    return match;
}

// The inner rows of a column: all but the first and the last.
constexpr std::uint64_t InnerLow = ~1ull;
constexpr std::uint64_t InnerHigh = (1ull << (InnerRows + 1 - 64)) - 1;

// The ones in a word, in plain operations (the baseline instruction set has no popcount).
int CountOnes(std::uint64_t w) {
    w -= (w >> 1) & 0x5555555555555555u;
    w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((w * EveryByteOne) >> 56);
}

// The born and dying marks of the inner columns, from the living cells and the cells below the
// birth cap given as bytes of 0 or 1; the outer ring's marks come out clear. The counts are the
// born marks and the cells that live after the step if no value is below 0: those that live and
// do not die, and those born. `touched` gets the rows that lived or are born.
TTransitionCounts Marks(const TRuleSet& rules, const std::uint8_t* living,
                        const std::uint8_t* belowCap, std::uint8_t* bornMarks,
                        std::uint8_t* dyingMarks, TTouchedRows& touched) {
    // Room for reading and writing a whole word at the last column's second word.
    alignas(32) std::uint8_t packed[Groups + 8] = {};
    TPlanes alive, capped, born, dying;
    PackBytes(living, packed);
    ReadPlanes(packed, alive);
    PackBytes(belowCap, packed);
    ReadPlanes(packed, capped);

    const TRuleMasks m = MasksFor(rules);
    for (int c = 1; c < BoardColumns - 1; ++c) {
        const std::uint64_t wl = alive.Low[c - 1], ml = alive.Low[c], el = alive.Low[c + 1];
        const std::uint64_t wh = alive.High[c - 1], mh = alive.High[c], eh = alive.High[c + 1];
        const TCount low =
            CountNeighbours(m, wl << 1, ml << 1, el << 1, wl, ml, el, wl >> 1 | wh << 63,
                            ml >> 1 | mh << 63, el >> 1 | eh << 63);
        const TCount high =
            CountNeighbours(m, wh << 1 | wl >> 63, mh << 1 | ml >> 63, eh << 1 | el >> 63, wh, mh,
                            eh, wh >> 1, mh >> 1, eh >> 1);
        born.Low[c] = CountIs(m, low) & capped.Low[c] & InnerLow;
        born.High[c] = CountIs(m, high) & capped.High[c] & InnerHigh;
        dying.Low[c] = CountIn(m.Dies, low) & ml & InnerLow;
        dying.High[c] = CountIn(m.Dies, high) & mh & InnerHigh;
    }
    WritePlanes(born, packed);
    UnpackBytes(packed, bornMarks);
    WritePlanes(dying, packed);
    UnpackBytes(packed, dyingMarks);

    TTransitionCounts counts;
    for (int c = 1; c < BoardColumns - 1; ++c) {
        counts.BornCount += CountOnes(born.Low[c]) + CountOnes(born.High[c]);
        counts.LiveCount += CountOnes((alive.Low[c] & ~dying.Low[c] & InnerLow) | born.Low[c]) +
                            CountOnes((alive.High[c] & ~dying.High[c] & InnerHigh) | born.High[c]);
        touched.Columns[c - 1] = {(alive.Low[c] & InnerLow) | born.Low[c],
                                  (alive.High[c] & InnerHigh) | born.High[c]};
    }
    return counts;
}

// A board whose values are all 0..13, as the window makes them: every value fits a byte, and
// the whole step after the counting runs on bytes, 16 or 32 cells to an instruction.
TTransitionCounts CompactTransition(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                    const std::uint8_t* values, TTouchedRows& touched) {
    // The cap compared with a byte: at 14 or more every value is below it, at 0 or less none.
    const std::uint8_t cap = std::uint8_t(std::clamp(birthCap, 0, MaxAge + 1));
    alignas(32) std::uint8_t living[BoardCellCount], belowCap[BoardCellCount];
    for (int i = 0; i < BoardCellCount; ++i) {
        living[i] = values[i] != 0;
        belowCap[i] = values[i] < cap;
    }
    // The marks here first, so that no store to the cells can alias them in the loop below.
    alignas(32) std::uint8_t bornHere[BoardCellCount], dyingHere[BoardCellCount];
    const TTransitionCounts counts = Marks(rules, living, belowCap, bornHere, dyingHere, touched);
    std::memcpy(board.BornMarks.Data.data(), bornHere, BoardCellCount);
    std::memcpy(board.DyingMarks.Data.data(), dyingHere, BoardCellCount);

    // One pass over the span from the first inner cell to the last, which takes in the outer
    // rows between the columns as well: they are put back afterwards, which costs less than a
    // loop per column with its tail.
    constexpr int first = BoardIndex(InnerMinX, InnerMinY);
    constexpr int last = BoardIndex(InnerMaxX, InnerMaxY) + 1;
    alignas(32) std::uint8_t next[BoardCellCount];
    for (int i = first; i < last; ++i) {
        const std::uint8_t v = values[i], bornMark = bornHere[i];
        // A living cell that stays ages; any other cell ends at 2 if born, else empty.
        const std::uint8_t aged = v >= MaxAge ? 1 : std::uint8_t(v + 1);
        const bool stays = (v != 0) & (dyingHere[i] == 0);
        const std::uint8_t after = stays ? aged : std::uint8_t(2 * bornMark);
        next[i] = after;
    }
    std::int32_t* cells = board.Cells.Data.data();
    for (int i = first; i < last; ++i) cells[i] = next[i];
    for (int x = InnerMinX; x < InnerMaxX; ++x) {
        for (const int i : {BoardIndex(x, BoardMaxY), BoardIndex(x + 1, BoardMinY)})
            cells[i] = values[i];
    }
    return counts;
}

// Any values: below 0 (which never live, die, age or are born), 0..13, and above 13.
TTransitionCounts ExactTransition(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                  TTouchedRows& touched) {
    std::int32_t* cells = board.Cells.Data.data();
    alignas(32) std::uint8_t living[BoardCellCount], belowCap[BoardCellCount];
    for (int i = 0; i < BoardCellCount; ++i) {
        living[i] = cells[i] >= 1;
        belowCap[i] = cells[i] < birthCap;
    }
    alignas(32) std::uint8_t bornHere[BoardCellCount], dyingHere[BoardCellCount];
    const int bornCount = Marks(rules, living, belowCap, bornHere, dyingHere, touched).BornCount;
    std::memcpy(board.BornMarks.Data.data(), bornHere, BoardCellCount);
    std::memcpy(board.DyingMarks.Data.data(), dyingHere, BoardCellCount);

    TTransitionCounts counts;
    for (int x = InnerMinX; x <= InnerMaxX; ++x) {
        const int base = BoardIndex(x, InnerMinY);
        int live = 0;
        for (int y = 0; y < InnerRows; ++y) {
            const int i = base + y;
            const std::int32_t v = cells[i];
            // All in 32-bit lanes, and the age written out rather than NextAge(v): the compiler
            // vectorises this form.
            const std::int32_t bornMark = bornHere[i], dyingMark = dyingHere[i];
            const std::int32_t aged = v >= MaxAge ? 1 : std::int32_t(std::uint32_t(v) + 1);
            const std::int32_t other = v < 0 ? v : 2 * bornMark;
            const std::int32_t next = v >= 1 && dyingMark == 0 ? aged : other;
            cells[i] = next;
            live += next >= 1;
        }
        counts.LiveCount += live;
    }
    counts.BornCount = bornCount;
    return counts;
}

TTransitionCounts BitSlicedTransition(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                      TTouchedRows& touched) {
    // The values as bytes, and whether any lies outside 0..13 (a negative one too, as unsigned).
    alignas(32) std::uint8_t values[BoardCellCount];
    std::uint32_t outside = 0;
    const std::int32_t* cells = board.Cells.Data.data();
    for (int i = 0; i < BoardCellCount; ++i) {
        const std::uint32_t v = std::uint32_t(cells[i]);
        values[i] = std::uint8_t(v);
        outside |= v > std::uint32_t(MaxAge);
    }
    return outside == 0 ? CompactTransition(board, rules, birthCap, values, touched)
                        : ExactTransition(board, rules, birthCap, touched);
}

} // namespace

TTransitionCounts TransitionPortable(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                     TTouchedRows& touched) {
    return BitSlicedTransition(board, rules, birthCap, touched);
}

} // namespace quorvel
