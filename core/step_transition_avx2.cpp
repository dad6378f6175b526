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

// Cells at..at + 31 narrowed into `values`, their alive flags (0 or 1) into `alive`, and the
// largest value as an unsigned byte kept in `highest`.
QUORVEL_AVX2 inline void NarrowAt(const std::int32_t* cells, int at, std::int8_t* values,
                                  std::uint8_t* alive, __m256i& highest) {
    const __m256i v = Narrow(cells + at);
    Store(values + at, v);
    Store(alive + at,
          _mm256_and_si256(_mm256_cmpgt_epi8(v, _mm256_setzero_si256()), _mm256_set1_epi8(1)));
    highest = _mm256_max_epu8(highest, v);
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

// Compact: every value is 0..13, so a cell that is not living is empty and no original value
// has to be kept.
template <int Counted, bool Compact>
QUORVEL_AVX2 TTransitionCounts Columns(TBoard& board, const std::int8_t* values,
                                       const std::uint8_t* alive, const int* offsets,
                                       const TRuleVectors& rule, TTouchedRows& touched) {
    std::int32_t* cells = board.Cells.Data.data();
    std::uint8_t* bornMarks = board.BornMarks.Data.data();
    std::uint8_t* dyingMarks = board.DyingMarks.Data.data();
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    const __m256i two = _mm256_set1_epi8(2);
    const __m256i fourteen = _mm256_set1_epi8(14);
    // Lanes of the third vector that the second has not counted already.
    const __m256i fresh = _mm256_cmpgt_epi8(
        _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31),
        _mm256_set1_epi8(RepeatedRows - 1));
    __m256i liveTotal = zero, bornTotal = zero;

    for (int column = 1; column < BoardColumns - 1; ++column) {
        __m256i liveHere = zero, bornHere = zero;
        std::array<std::uint64_t, 2>& rows = touched.Columns[column - 1];
        rows = {0, 0};
        for (int chunk = 0; chunk < 3; ++chunk) {
            const int i = column * BoardRows + ChunkStarts[chunk];
            const __m256i n = CountAt<Counted>(alive + i, offsets);
            const __m256i v = Load(values + i);
            const __m256i living = _mm256_cmpgt_epi8(v, zero);
            const __m256i born = _mm256_and_si256(_mm256_shuffle_epi8(rule.BornAt, n),
                                                  _mm256_cmpgt_epi8(rule.BirthCap, v));
            const __m256i dying = _mm256_and_si256(_mm256_shuffle_epi8(rule.DiesAt, n), living);
            const __m256i stays = _mm256_andnot_si256(dying, living);
            // Every value above 13 looks up the entry of 14; a compact board has none.
            const __m256i aged =
                _mm256_shuffle_epi8(rule.NextAge, Compact ? v : _mm256_min_epi8(v, fourteen));
            // A born cell that was empty or has just died ends the step at age 2.
            __m256i bornAged = _mm256_and_si256(born, two);
            if constexpr (!Compact)
                bornAged = _mm256_and_si256(bornAged, _mm256_cmpgt_epi8(v, _mm256_set1_epi8(-1)));
            const __m256i after = _mm256_blendv_epi8(bornAged, aged, stays);

            // The rows of this vector that lived or are born, at their rows in the column.
            const std::uint64_t mask =
                std::uint32_t(_mm256_movemask_epi8(_mm256_or_si256(living, born)));
            rows[0] |= mask << ChunkStarts[chunk];
            rows[1] |= mask >> (64 - ChunkStarts[chunk]);

            Store(bornMarks + i, _mm256_and_si256(born, one));
            Store(dyingMarks + i, _mm256_and_si256(dying, one));
            // The new ages widened in registers, eight at a time.
            const __m128i low = _mm256_castsi256_si128(after);
            const __m128i high = _mm256_extracti128_si256(after, 1);
            const __m128i eights[4] = {low, _mm_unpackhi_epi64(low, low), high,
                                       _mm_unpackhi_epi64(high, high)};
            std::int32_t* out = cells + i;
            for (int q = 0; q < 4; ++q) {
                __m256i wide = _mm256_cvtepu8_epi32(eights[q]);
                // A negative value stays: `after` is 0 there and the old value is added back.
                if constexpr (!Compact)
                    wide = _mm256_add_epi32(wide, _mm256_min_epi32(Load(out + 8 * q), zero));
                Store(out + 8 * q, wide);
            }

            __m256i liveAfter = _mm256_cmpgt_epi8(after, zero);
            __m256i bornCounted = born;
            if (chunk == 2) {
                liveAfter = _mm256_and_si256(liveAfter, fresh);
                bornCounted = _mm256_and_si256(bornCounted, fresh);
            }
            liveHere = _mm256_sub_epi8(liveHere, liveAfter);
            bornHere = _mm256_sub_epi8(bornHere, bornCounted);
        }
        liveTotal = _mm256_add_epi64(liveTotal, _mm256_sad_epu8(liveHere, zero));
        bornTotal = _mm256_add_epi64(bornTotal, _mm256_sad_epu8(bornHere, zero));
    }

    alignas(32) std::int64_t live[4], bornCount[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(live), liveTotal);
    _mm256_store_si256(reinterpret_cast<__m256i*>(bornCount), bornTotal);
    return {std::int32_t(live[0] + live[1] + live[2] + live[3]),
            std::int32_t(bornCount[0] + bornCount[1] + bornCount[2] + bornCount[3])};
}

template <bool Compact>
QUORVEL_AVX2 TTransitionCounts ColumnsFor(int counted, TBoard& board, const std::int8_t* values,
                                          const std::uint8_t* alive, const int* offsets,
                                          const TRuleVectors& rule, TTouchedRows& touched) {
    switch (counted) {
    case 0:
        return Columns<0, Compact>(board, values, alive, offsets, rule, touched);
    case 1:
        return Columns<1, Compact>(board, values, alive, offsets, rule, touched);
    case 2:
        return Columns<2, Compact>(board, values, alive, offsets, rule, touched);
    case 3:
        return Columns<3, Compact>(board, values, alive, offsets, rule, touched);
    case 4:
        return Columns<4, Compact>(board, values, alive, offsets, rule, touched);
    case 5:
        return Columns<5, Compact>(board, values, alive, offsets, rule, touched);
    case 6:
        return Columns<6, Compact>(board, values, alive, offsets, rule, touched);
    case 7:
        return Columns<7, Compact>(board, values, alive, offsets, rule, touched);
    case 8:
        return Columns<8, Compact>(board, values, alive, offsets, rule, touched);
    default:
        return Columns<9, Compact>(board, values, alive, offsets, rule, touched);
    }
}

} // namespace

QUORVEL_AVX2 TTransitionCounts TransitionAvx2(TBoard& board, const TRuleSet& rules,
                                              std::int32_t birthCap, TTouchedRows& touched) {
    // Saturated bytes compare with the cap exactly only while it lies in this range.
    if (birthCap < -127 || birthCap > 127)
        return TransitionPortable(board, rules, birthCap, touched);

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
    const std::int32_t* cells = board.Cells.Data.data();
    __m256i highest = _mm256_setzero_si256(); // as unsigned bytes: above 13 means not compact
    constexpr int lastAt = BoardCellCount - ChunkRows;
    for (int at = 0; at < lastAt; at += ChunkRows) NarrowAt(cells, at, values, alive, highest);
    // The last vector ends at the board's end and repeats some cells before it.
    NarrowAt(cells, lastAt, values, alive, highest);
    const __m256i thirteen = _mm256_set1_epi8(13);
    const bool compact =
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(highest, thirteen), thirteen)) == -1;

    const TNeighbourTables tables(rules);
    const TRuleVectors rule{Table(tables.BornAt.data()), Table(tables.DiesAt.data()),
                            Table(NextAgeTable), _mm256_set1_epi8(static_cast<char>(birthCap))};
    return compact ? ColumnsFor<true>(tables.Counted, board, values, alive, tables.Offsets.data(),
                                      rule, touched)
                   : ColumnsFor<false>(tables.Counted, board, values, alive, tables.Offsets.data(),
                                       rule, touched);
}

} // namespace quorvel

#endif
