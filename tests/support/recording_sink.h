#pragma once
// A paint sink that keeps every request, so tests can compare orders and colours.

#include "core/paint.h"

#include <ostream>
#include <vector>

namespace quorvel::testing {

struct TPaintRequest {
    int X, Y;
    TColor Colour;
    bool operator==(const TPaintRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TPaintRequest& r) {
    return os << "(" << r.X << ", " << r.Y << ") #" << std::hex << r.Colour << std::dec;
}

class TRecordingSink final : public TCellPaintSink {
public:
    void PaintCell(int x, int y, TColor colour) override { Requests.push_back({x, y, colour}); }
    std::vector<TPaintRequest> Requests;
};

} // namespace quorvel::testing
