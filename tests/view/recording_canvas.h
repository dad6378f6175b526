/*
 * Turns each drawing call into a plain value that can be compared and printed. The canvas builds
 * its entries with the same helper functions that tests use for their expected lists, so both
 * sides fill the fields alike.
 */
#pragma once
// A paint surface that keeps every call, so tests can compare the order and the arguments.

#include "view/canvas_surface.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace quorvel::testing {

struct TCanvasCall {
    // The order must match the names table in operator<<, which is indexed by this value.
    enum TKind { Brush, Fill, Pen, PenWidth, Move, Line } Kind;
    // Arguments a call doesn't have stay 0, so the defaulted comparison can look at all four:
    // MoveCall(3, 4) leaves C and D at 0.
    std::int64_t A = 0, B = 0, C = 0, D = 0;
    bool operator==(const TCanvasCall&) const = default;
};

inline TCanvasCall BrushCall(TColor c) {
    return {TCanvasCall::Brush, c};
}
inline TCanvasCall FillCall(int l, int t, int r, int b) {
    return {TCanvasCall::Fill, l, t, r, b};
}
inline TCanvasCall PenCall(TColor c) {
    return {TCanvasCall::Pen, c};
}
inline TCanvasCall PenWidthCall(int w) {
    return {TCanvasCall::PenWidth, w};
}
inline TCanvasCall MoveCall(int x, int y) {
    return {TCanvasCall::Move, x, y};
}
inline TCanvasCall LineCall(int x, int y) {
    return {TCanvasCall::Line, x, y};
}

inline std::ostream& operator<<(std::ostream& os, const TCanvasCall& c) {
    static const char* const names[] = {"Brush", "Fill", "Pen", "PenWidth", "MoveTo", "LineTo"};
    os << names[c.Kind] << "(";
    // Colours print in hexadecimal, so 255 gives Brush(#ff). Switching back to std::dec keeps
    // later numbers on the stream decimal.
    if (c.Kind == TCanvasCall::Brush || c.Kind == TCanvasCall::Pen) {
        return os << "#" << std::hex << c.A << std::dec << ")";
    }
    os << c.A;
    if (c.Kind != TCanvasCall::PenWidth) os << ", " << c.B;
    if (c.Kind == TCanvasCall::Fill) os << ", " << c.C << ", " << c.D;
    return os << ")";
}

// Nothing is clipped: the size is only reported, and calls outside it are recorded too.
class TRecordingCanvas final : public TCanvasSurface {
public:
    TRecordingCanvas(int width, int height) : W(width), H(height) {}

    void SetBrushColour(TColor c) override { Calls.push_back(BrushCall(c)); }
    void FillRect(int l, int t, int r, int b) override { Calls.push_back(FillCall(l, t, r, b)); }
    void SetPenColour(TColor c) override { Calls.push_back(PenCall(c)); }
    void SetPenWidth(int w) override { Calls.push_back(PenWidthCall(w)); }
    void MoveTo(int x, int y) override { Calls.push_back(MoveCall(x, y)); }
    void LineTo(int x, int y) override { Calls.push_back(LineCall(x, y)); }
    int Width() const override { return W; }
    int Height() const override { return H; }

    // Grows until a test clears it.
    std::vector<TCanvasCall> Calls;

private:
    int W, H;
};

} // namespace quorvel::testing
