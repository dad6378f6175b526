#pragma once
// The board: three arrays over the same 106 x 88 cells, X the column, Y the row.
// Storage is X-major: entry (x, y) sits at (x + 5) * 88 + (y + 5), which is also the order of
// the cell records in a pattern file.

#include <array>
#include <cassert>
#include <cstdint>

namespace quorvel {

inline constexpr int BoardMinX = -5;
inline constexpr int BoardMaxX = 100;
inline constexpr int BoardMinY = -5;
inline constexpr int BoardMaxY = 82;
inline constexpr int BoardColumns = BoardMaxX - BoardMinX + 1;  // 106
inline constexpr int BoardRows = BoardMaxY - BoardMinY + 1;     // 88
inline constexpr int BoardCellCount = BoardColumns * BoardRows; // 9328

// The cells a step updates, paints and counts. The outermost column or row on each side (the
// outer ring) is only read, as neighbours of these cells.
inline constexpr int InnerMinX = BoardMinX + 1;
inline constexpr int InnerMaxX = BoardMaxX - 1;
inline constexpr int InnerMinY = BoardMinY + 1;
inline constexpr int InnerMaxY = BoardMaxY - 1;
inline constexpr int InnerColumns = InnerMaxX - InnerMinX + 1; // 104
inline constexpr int InnerRows = InnerMaxY - InnerMinY + 1;    // 86

// A cell by its column and row, which need not lie on the board.
struct TBoardCell {
    int X = 0, Y = 0;
    bool operator==(const TBoardCell&) const = default;
};

constexpr bool OnBoard(int x, int y) {
    return x >= BoardMinX && x <= BoardMaxX && y >= BoardMinY && y <= BoardMaxY;
}

constexpr bool InInnerRange(int x, int y) {
    return x >= InnerMinX && x <= InnerMaxX && y >= InnerMinY && y <= InnerMaxY;
}

constexpr int BoardIndex(int x, int y) {
    return (x - BoardMinX) * BoardRows + (y - BoardMinY);
}

// One array of the board, indexed by board coordinates.
template <class T> class TBoardArray {
public:
    using value_type = T;

    T& operator()(int x, int y) {
        assert(OnBoard(x, y));
        return Data[BoardIndex(x, y)];
    }
    const T& operator()(int x, int y) const {
        assert(OnBoard(x, y));
        return Data[BoardIndex(x, y)];
    }
    void Fill(T value) { Data.fill(value); }

    // Flat X-major storage, for passes that walk the whole board in order.
    std::array<T, BoardCellCount> Data{};
};

struct TBoard {
    TBoardArray<std::int32_t> Cells;      // 0 empty, 1..13 the age of a living cell
    TBoardArray<std::uint8_t> BornMarks;  // 1: marked to be born by the last step
    TBoardArray<std::uint8_t> DyingMarks; // 1: marked to die by the last step
};

} // namespace quorvel
