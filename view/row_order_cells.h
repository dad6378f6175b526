#pragma once
// The cell paints of one command, held and then painted row by row. A cell's fill never reaches
// another cell's square, so the order of paints to different cells cannot show in the picture,
// and of several paints to one cell only the last one shows. Painted top to bottom and left to
// right, the fills of a busy step walk the picture's memory forwards instead of down its columns,
// which costs far fewer cache misses on a picture larger than the processor's caches.

#include "core/board.h"
#include "core/colour.h"
#include "view/board_painting.h"
#include "view/cell_geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

class TRowOrderCells {
public:
    // Holds the paint of board cell (x, y); a later one for the same cell replaces it.
    void Hold(int x, int y, TColor colour) {
        assert(OnBoard(x, y));
        held_[y - BoardMinY][x - BoardMinX] = (colour & ColourBits) | HeldMark;
        rowHolds_[y - BoardMinY] = true;
    }

    // Paints every held cell with DrawCell, row by row, and forgets them.
    template <class Surface> void PaintInto(Surface& surface, const TCellGeometry& geometry) {
        std::array<int, BoardColumns> columns;
        std::array<TColor, BoardColumns> colours;
        for (int row = 0; row < BoardRows; ++row) {
            if (!std::exchange(rowHolds_[row], false)) continue;
            std::array<std::uint32_t, BoardColumns>& cells = held_[row];
            int count = 0;
            for (int first = 0; first < BoardColumns; first += 64) {
                for (std::uint64_t bits = HeldBits(cells, first); bits != 0; bits &= bits - 1) {
                    const int column = first + std::countr_zero(bits);
                    columns[count] = BoardMinX + column;
                    colours[count] = cells[column] & ColourBits;
                    ++count;
                    cells[column] = Free;
                }
            }
            if (count != 0)
                DrawCellsInRow(surface, geometry, BoardMinY + row, columns.data(), colours.data(),
                               count);
        }
    }

private:
    // A colour is 0x00BBGGRR; the byte above it marks a cell that holds a paint (its top bit is
    // what HeldBits reads).
    static constexpr std::uint32_t ColourBits = 0x00FFFFFF;
    static constexpr std::uint32_t HeldMark = 0xFF000000;
    static constexpr std::uint32_t Free = 0;

    // Bit i for cell first + i, up to 64 cells, of the cells of one row that hold a paint: the
    // top bits of the entries, four at a time where the processor gathers them in one step.
    static std::uint64_t HeldBits(const std::array<std::uint32_t, BoardColumns>& cells, int first) {
        const int count = std::min(64, BoardColumns - first);
        std::uint64_t bits = 0;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= count; i += 4) {
            const __m128i four =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells.data() + first + i));
            bits |= std::uint64_t(_mm_movemask_ps(_mm_castsi128_ps(four))) << i;
        }
#endif
        for (; i < count; ++i) bits |= std::uint64_t{cells[first + i] >> 31} << i;
        return bits;
    }

    std::array<std::array<std::uint32_t, BoardColumns>, BoardRows> held_{};
    // Set for a row with a held cell, so that a quiet board's rows are not searched. A flag of its
    // own for each row, set without reading it: no paint waits for the one before.
    std::array<bool, BoardRows> rowHolds_{};
};

} // namespace quorvel
