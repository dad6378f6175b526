#pragma once
// Colour mode paints a living cell by its age. Ages run 1..13; the palette has a colour for each
// of them, and any larger value (which only a pattern file can bring) takes the colour of 13.

#include "core/colour.h"

#include <array>
#include <cstdint>

namespace quorvel {

inline constexpr int MaxAge = 13;

// Shows on the black background that colour mode selects and differs from the twelve below it.
inline constexpr TColor Age13Colour = clLime;

struct TAgePalette {
    std::array<TColor, MaxAge> Colours{}; // Colours[a - 1] is the colour of age a

    // For any value v >= 1; never reads outside the table.
    TColor operator[](std::int32_t v) const {
        return Colours[v >= MaxAge ? MaxAge - 1 : (v < 1 ? 0 : v - 1)];
    }
};

// The colour of a living cell of value v (1 or more): its age's in colour mode, else the cell
// colour.
inline TColor LivingCellColour(std::int32_t v, bool colourMode, TColor cellColour,
                               const TAgePalette& palette) {
    return colourMode ? palette[v] : cellColour;
}

// The palette the program fills at start-up.
constexpr TAgePalette StartAgePalette() {
    return {{clBlack, clNavy, clPurple, clMaroon, clGreen, clBlue, clAqua, clOlive, clRed, clTeal,
             clYellow, clFuchsia, Age13Colour}};
}

} // namespace quorvel
