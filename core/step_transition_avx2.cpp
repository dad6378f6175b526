// The transition with AVX2, 32 cells per instruction. Only these functions use AVX2 (a target
// attribute each, not a compiler flag for the file), so nothing shared with other code can pick
// up instructions an older processor lacks; Transition runs them only where the processor has
// AVX2.
//
// The cells are first narrowed to signed bytes with saturation, which keeps everything the rule
// asks of a value: below 0, 0, living, below a birth cap between -127 and 127, and the age
// 1..13 or "above 13". Every column of the inner range is then three vectors of 32 rows (the
// last one overlaps the second, and its repeated rows are left out of the counts). A byte
// shuffle looks up what each neighbour count means for the rule, and another the next age.

#if defined(__x86_64__)

#include "core/step_transition.h"

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#define QUORVEL_AVX2 __attribute__((target("avx2")))

namespace quorvel {
namespace {

// The rule as the kernel uses it.
struct TNeighbourTables {
    explicit TNeighbourTables(const TRuleSet& rules) {
        for (int p = 0; p < NeighbourCount; ++p)
            if (rules.NeighbourMask[p])
                Offsets[Counted++] = NeighbourOffsets[p].Dx * BoardRows + NeighbourOffsets[p].Dy;
        for (int n = 0; n < 16; ++n) {
            BornAt[n] = n == rules.BirthNeighbours ? 0xFF : 0;
            DiesAt[n] = n > rules.DeadAbove || n < rules.DeadBelow ? 0xFF : 0;
        }
    }

    // Flat index offsets of the counted mask positions, Counted of them.
    std::array<int, NeighbourCount> Offsets{};
    int Counted = 0;
    // Indexed by a neighbour count 0..9 (16 entries for byte shuffles): 0xFF where that count
    // gives a born mark, or a dying mark to a living cell.
    alignas(16) std::array<std::uint8_t, 16> BornAt{};
    alignas(16) std::array<std::uint8_t, 16> DiesAt{};
};

// Rows of a column where its three vectors start; the third repeats RepeatedRows of the second.
constexpr int ChunkRows = 32;
constexpr std::array<int, 3> ChunkStarts = {1, 1 + ChunkRows, 1 + InnerRows - ChunkRows};
constexpr int RepeatedRows = 2 * ChunkRows - (ChunkStarts[2] - 1);
static_assert(ChunkStarts[2] + ChunkRows == BoardRows - 1);

// Next age by value 0..14; 14 stands for every value above 13.
alignas(16) constexpr std::uint8_t NextAgeTable[16] = {0, 2,  3,  4,  5,  6, 7, 8,
                                                       9, 10, 11, 12, 13, 1, 1, 0};

QUORVEL_AVX2 inline __m256i Load(const void* p) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
QUORVEL_AVX2 inline void Store(void* p, __m256i v) {
    _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
QUORVEL_AVX2 inline __m256i Table(const std::uint8_t* t) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(t)));
}

// 32 cells narrowed to signed bytes with saturation, in order.
QUORVEL_AVX2 inline __m256i Narrow(const std::int32_t* p) {
    const __m256i ab = _mm256_packs_epi32(Load(p), Load(p + 8));
    const __m256i cd = _mm256_packs_epi32(Load(p + 16), Load(p + 24));
    return _mm256_permutevar8x32_epi32(_mm256_packs_epi16(ab, cd),
                                       _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// Cells at..at + 31 narrowed into `values`, their alive flags (0 or 1) into `alive`; the
// largest value as an unsigned byte kept in `highest`, the lowest as a signed one in `lowest`.
QUORVEL_AVX2 inline void NarrowAt(const std::int32_t* cells, int at, std::int8_t* values,
                                  std::uint8_t* alive, __m256i& highest, __m256i& lowest) {
    const __m256i v = Narrow(cells + at);
    Store(values + at, v);
    Store(alive + at,
          _mm256_and_si256(_mm256_cmpgt_epi8(v, _mm256_setzero_si256()), _mm256_set1_epi8(1)));
    highest = _mm256_max_epu8(highest, v);
    lowest = _mm256_min_epi8(lowest, v);
}

// Sum of the counted neighbours' alive flags.
template <int Counted>
QUORVEL_AVX2 inline __m256i CountAt(const std::uint8_t* alive, const int* offsets) {
    __m256i n = _mm256_setzero_si256();
    for (int k = 0; k < Counted; ++k) n = _mm256_add_epi8(n, Load(alive + offsets[k]));
    return n;
}

struct TRuleVectors {
    __m256i BornAt, DiesAt, NextAge, BirthCap;
};

// What the rule makes of 32 cells with values `v` and counted neighbours `n`, as 0xFF lanes.
struct TDecision {
    __m256i Living, Born, Dying;
    __m256i After; // the new values; 0 where a value below 0 stays
};

// Compact: every value is 0..13, so a cell that is not living is empty.
template <bool Compact>
QUORVEL_AVX2 inline TDecision Decide(__m256i n, __m256i v, const TRuleVectors& rule) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i living = _mm256_cmpgt_epi8(v, zero);
    const __m256i born =
        _mm256_and_si256(_mm256_shuffle_epi8(rule.BornAt, n), _mm256_cmpgt_epi8(rule.BirthCap, v));
    const __m256i dying = _mm256_and_si256(_mm256_shuffle_epi8(rule.DiesAt, n), living);
    const __m256i stays = _mm256_andnot_si256(dying, living);
    // Every value above 13 looks up the entry of 14; a compact board has none.
    const __m256i aged =
        _mm256_shuffle_epi8(rule.NextAge, Compact ? v : _mm256_min_epi8(v, _mm256_set1_epi8(14)));
    // A born cell that was empty or has just died ends the step at age 2.
    __m256i bornAged = _mm256_and_si256(born, _mm256_set1_epi8(2));
    if constexpr (!Compact)
        bornAged = _mm256_and_si256(bornAged, _mm256_cmpgt_epi8(v, _mm256_set1_epi8(-1)));
    return {living, born, dying, _mm256_blendv_epi8(bornAged, aged, stays)};
}

// The two counts of the report, column by column. The third vector of a column repeats rows of
// the second; only its fresh lanes count.
struct TCounter {
    QUORVEL_AVX2 TCounter()
        : Fresh(_mm256_cmpgt_epi8(_mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                   15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                   27, 28, 29, 30, 31),
                                  _mm256_set1_epi8(RepeatedRows - 1))),
          LiveHere(_mm256_setzero_si256()), BornHere(LiveHere), LiveTotal(LiveHere),
          BornTotal(LiveHere) {}

    QUORVEL_AVX2 void Add(int chunk, __m256i after, __m256i born) {
        __m256i liveAfter = _mm256_cmpgt_epi8(after, _mm256_setzero_si256());
        if (chunk == 2) {
            liveAfter = _mm256_and_si256(liveAfter, Fresh);
            born = _mm256_and_si256(born, Fresh);
        }
        // Lanes of 0xFF count as -1: at most three a column, no byte overflows.
        LiveHere = _mm256_sub_epi8(LiveHere, liveAfter);
        BornHere = _mm256_sub_epi8(BornHere, born);
    }

    QUORVEL_AVX2 void EndColumn() {
        const __m256i zero = _mm256_setzero_si256();
        LiveTotal = _mm256_add_epi64(LiveTotal, _mm256_sad_epu8(LiveHere, zero));
        BornTotal = _mm256_add_epi64(BornTotal, _mm256_sad_epu8(BornHere, zero));
        LiveHere = BornHere = zero;
    }

    QUORVEL_AVX2 TTransitionCounts Counts() const {
        alignas(32) std::int64_t live[4], born[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(live), LiveTotal);
        _mm256_store_si256(reinterpret_cast<__m256i*>(born), BornTotal);
        return {std::int32_t(live[0] + live[1] + live[2] + live[3]),
                std::int32_t(born[0] + born[1] + born[2] + born[3])};
    }

    __m256i Fresh, LiveHere, BornHere, LiveTotal, BornTotal;
};

// The new values of 32 cells widened in registers, eight at a time, over their 32-bit cells.
template <bool Compact> QUORVEL_AVX2 inline void StoreValues(std::int32_t* out, __m256i after) {
    const __m128i low = _mm256_castsi256_si128(after);
    const __m128i high = _mm256_extracti128_si256(after, 1);
    const __m128i eights[4] = {low, _mm_unpackhi_epi64(low, low), high,
                               _mm_unpackhi_epi64(high, high)};
    for (int q = 0; q < 4; ++q) {
        __m256i wide = _mm256_cvtepu8_epi32(eights[q]);
        // A value below 0 stays: `after` is 0 there and the old value is added back.
        if constexpr (!Compact)
            wide =
                _mm256_add_epi32(wide, _mm256_min_epi32(Load(out + 8 * q), _mm256_setzero_si256()));
        Store(out + 8 * q, wide);
    }
}

template <int Counted, bool Compact>
QUORVEL_AVX2 TTransitionCounts Columns(TBoard& board, const std::int8_t* values,
                                       const std::uint8_t* alive, const int* offsets,
                                       const TRuleVectors& rule, TTouchedRows& touched) {
    std::int32_t* cells = board.Cells.Data.data();
    std::uint8_t* bornMarks = board.BornMarks.Data.data();
    std::uint8_t* dyingMarks = board.DyingMarks.Data.data();
    const __m256i one = _mm256_set1_epi8(1);
    TCounter counter;
    for (int column = 1; column < BoardColumns - 1; ++column) {
        std::array<std::uint64_t, 2>& rows = touched.Columns[column - 1];
        rows = {0, 0};
        for (int chunk = 0; chunk < 3; ++chunk) {
            const int i = column * BoardRows + ChunkStarts[chunk];
            const TDecision d =
                Decide<Compact>(CountAt<Counted>(alive + i, offsets), Load(values + i), rule);
            // The rows of this vector that lived or are born, at their rows in the column.
            const std::uint64_t mask =
                std::uint32_t(_mm256_movemask_epi8(_mm256_or_si256(d.Living, d.Born)));
            rows[0] |= mask << ChunkStarts[chunk];
            rows[1] |= mask >> (64 - ChunkStarts[chunk]);
            Store(bornMarks + i, _mm256_and_si256(d.Born, one));
            Store(dyingMarks + i, _mm256_and_si256(d.Dying, one));
            StoreValues<Compact>(cells + i, d.After);
            counter.Add(chunk, d.After, d.Born);
        }
        counter.EndColumn();
    }
    return counter.Counts();
}

// The same transition on the narrowed form alone: `values` in place, the alive flags from
// `alive` into `nextAlive`; no marks. Negatives: some values are below 0, and they stay.
template <int Counted, bool Negatives>
QUORVEL_AVX2 TTransitionCounts NarrowColumns(std::int8_t* values, const std::uint8_t* alive,
                                             std::uint8_t* nextAlive, const int* offsets,
                                             const TRuleVectors& rule) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    TCounter counter;
    for (int column = 1; column < BoardColumns - 1; ++column) {
        const int at = column * BoardRows;
        // All three read before any is written, since the third overlaps the second.
        const __m256i v[3] = {Load(values + at + ChunkStarts[0]),
                              Load(values + at + ChunkStarts[1]),
                              Load(values + at + ChunkStarts[2])};
        for (int chunk = 0; chunk < 3; ++chunk) {
            const int i = at + ChunkStarts[chunk];
            const TDecision d =
                Decide<!Negatives>(CountAt<Counted>(alive + i, offsets), v[chunk], rule);
            __m256i after = d.After;
            if constexpr (Negatives)
                after = _mm256_or_si256(after, _mm256_min_epi8(v[chunk], zero));
            Store(values + i, after);
            Store(nextAlive + i, _mm256_and_si256(_mm256_cmpgt_epi8(after, zero), one));
            counter.Add(chunk, after, d.Born);
        }
        counter.EndColumn();
    }
    return counter.Counts();
}

// Calls f with the number of counted neighbours as a constant, 0..9.
template <class F> QUORVEL_AVX2 inline TTransitionCounts WithCounted(int counted, F&& f) {
    switch (counted) {
    case 0:
        return f(std::integral_constant<int, 0>{});
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    case 5:
        return f(std::integral_constant<int, 5>{});
    case 6:
        return f(std::integral_constant<int, 6>{});
    case 7:
        return f(std::integral_constant<int, 7>{});
    case 8:
        return f(std::integral_constant<int, 8>{});
    default:
        return f(std::integral_constant<int, 9>{});
    }
}

// The whole board narrowed into `values` and `alive` (0 or 1), as signed bytes with saturation.
struct TNarrowed {
    bool Compact;   // every value is 0..13
    bool Negatives; // some value is below 0
};

QUORVEL_AVX2 TNarrowed NarrowBoard(const TBoard& board, std::int8_t* values, std::uint8_t* alive) {
    const std::int32_t* cells = board.Cells.Data.data();
    __m256i highest = _mm256_setzero_si256(); // as unsigned bytes: above 13 means not compact
    __m256i lowest = _mm256_setzero_si256();
    constexpr int lastAt = BoardCellCount - ChunkRows;
    for (int at = 0; at < lastAt; at += ChunkRows)
        NarrowAt(cells, at, values, alive, highest, lowest);
    // The last vector ends at the board's end and repeats some cells before it.
    NarrowAt(cells, lastAt, values, alive, highest, lowest);
    const __m256i thirteen = _mm256_set1_epi8(13);
    return {_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(highest, thirteen), thirteen)) ==
                -1,
            _mm256_movemask_epi8(lowest) != 0};
}

// The rows of every column's inner range that are 32 bytes of `values`, widened into the cells.
template <bool Negatives> QUORVEL_AVX2 void WidenInner(const std::int8_t* values, TBoard& board) {
    for (int column = 1; column < BoardColumns - 1; ++column)
        for (int chunk = 0; chunk < 3; ++chunk) {
            const int i = column * BoardRows + ChunkStarts[chunk];
            __m256i v = Load(values + i);
            if constexpr (Negatives) v = _mm256_max_epi8(v, _mm256_setzero_si256());
            StoreValues<!Negatives>(board.Cells.Data.data() + i, v);
        }
}

bool ByteCap(std::int32_t birthCap) {
    // Saturated bytes compare with the cap exactly only while it lies in this range.
    return birthCap >= -127 && birthCap <= 127;
}

QUORVEL_AVX2 TRuleVectors RuleVectors(const TNeighbourTables& tables, std::int32_t birthCap) {
    return {Table(tables.BornAt.data()), Table(tables.DiesAt.data()), Table(NextAgeTable),
            _mm256_set1_epi8(static_cast<char>(birthCap))};
}

} // namespace

QUORVEL_AVX2 TTransitionCounts TransitionAvx2(TBoard& board, const TRuleSet& rules,
                                              std::int32_t birthCap, TTouchedRows& touched) {
    if (!ByteCap(birthCap)) return TransitionPortable(board, rules, birthCap, touched);

    // The marks of the outer ring are cleared here; the inner ones are all written below. The
    // last row of a column and the first of the next lie side by side, two bytes to clear.
    std::uint8_t* bornMarks = board.BornMarks.Data.data();
    std::uint8_t* dyingMarks = board.DyingMarks.Data.data();
    for (auto* marks : {bornMarks, dyingMarks}) {
        std::memset(marks, 0, BoardRows);
        std::memset(marks + BoardCellCount - BoardRows, 0, BoardRows);
    }
    for (int column = 1; column < BoardColumns; ++column) {
        std::memset(bornMarks + column * BoardRows - 1, 0, 2);
        std::memset(dyingMarks + column * BoardRows - 1, 0, 2);
    }

    alignas(32) std::int8_t values[BoardCellCount];
    alignas(32) std::uint8_t alive[BoardCellCount];
    const bool compact = NarrowBoard(board, values, alive).Compact;
    const TNeighbourTables tables(rules);
    const TRuleVectors rule = RuleVectors(tables, birthCap);
    return WithCounted(tables.Counted, [&](auto counted) QUORVEL_AVX2 {
        return compact ? Columns<counted, true>(board, values, alive, tables.Offsets.data(), rule,
                                                touched)
                       : Columns<counted, false>(board, values, alive, tables.Offsets.data(), rule,
                                                 touched);
    });
}

// Between the first and the last transition the board stays narrowed: after one transition every
// inner value is 0..13 or one below 0 that never changes again, and the outer ring never
// changes, so the bytes hold all the next ones need. Only the last writes marks.
QUORVEL_AVX2 void TransitionsAvx2(TBoard& board, const TRuleSet& rules, std::int32_t birthCap,
                                  std::span<TTransitionCounts> counts) {
    TTouchedRows touched;
    if (counts.size() < 3 || !ByteCap(birthCap)) {
        for (TTransitionCounts& c : counts) c = TransitionAvx2(board, rules, birthCap, touched);
        return;
    }
    counts.front() = TransitionAvx2(board, rules, birthCap, touched);

    alignas(32) std::int8_t values[BoardCellCount];
    alignas(32) std::uint8_t alive[2][BoardCellCount];
    const bool negatives = NarrowBoard(board, values, alive[0]).Negatives;
    // The outer ring's flags are read from either copy.
    std::memcpy(alive[1], alive[0], BoardCellCount);
    const TNeighbourTables tables(rules);
    const TRuleVectors rule = RuleVectors(tables, birthCap);
    for (std::size_t k = 1; k + 1 < counts.size(); ++k) {
        const std::uint8_t* from = alive[(k - 1) % 2];
        std::uint8_t* to = alive[k % 2];
        counts[k] = WithCounted(tables.Counted, [&](auto counted) QUORVEL_AVX2 {
            return negatives
                       ? NarrowColumns<counted, true>(values, from, to, tables.Offsets.data(), rule)
                       : NarrowColumns<counted, false>(values, from, to, tables.Offsets.data(),
                                                       rule);
        });
    }
    if (negatives)
        WidenInner<true>(values, board);
    else
        WidenInner<false>(values, board);
    counts.back() = TransitionAvx2(board, rules, birthCap, touched);
}

} // namespace quorvel

#endif
