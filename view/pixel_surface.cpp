#include "view/pixel_surface.h"

#include <cassert>
#include <cstdlib>

namespace quorvel {

void TPixelSurface::Attach(std::uint32_t* bits, int width, int height, int stridePixels) {
    const bool usable = bits != nullptr && width > 0 && height > 0;
    assert(!usable || stridePixels >= width);
    bits_ = usable ? bits : nullptr;
    pixelWidth_ = usable ? width : 0;
    pixelHeight_ = usable ? height : 0;
    stride_ = usable ? stridePixels : 0;
    dirty_ = {};
}

void TPixelSurface::SlantedLine(int x0, int y0, int x1, int y1) {
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::uint64_t n = std::uint64_t(std::llabs(xMajor ? dx : dy)); // steps, < 2^32
    const std::uint64_t m = std::uint64_t(std::llabs(xMajor ? dy : dx)); // minor distance, <= n
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int minorStep = (xMajor ? dy : dx) > 0 ? 1 : -1;

    // Only the steps whose pen square reaches the surface along the major axis are walked, so
    // a line that runs mostly outside costs no more than its visible part.
    const std::int64_t extent = xMajor ? pixelWidth_ : pixelHeight_;
    std::int64_t begin =
        majorStep > 0 ? 1 - PenAfter() - majorStart : majorStart - extent - PenBefore() + 1;
    std::int64_t end = majorStep > 0 ? extent + PenBefore() - majorStart : majorStart + PenAfter();
    begin = std::max<std::int64_t>(begin, 0);
    end = std::min<std::int64_t>(end, std::int64_t(n));
    if (begin >= end) return;

    // The minor offset at step k is k * m / n rounded, halves away from the start:
    // floor((2km + n) / 2n). `offset` and `error` hold its quotient and remainder, split so that
    // no intermediate exceeds 64 bits.
    const std::uint64_t product = std::uint64_t(begin) * m;
    std::uint64_t error = 2 * (product % n) + n;
    std::uint64_t offset = product / n + error / (2 * n);
    error %= 2 * n;
    for (std::int64_t k = begin; k < end; ++k) {
        const std::int64_t major = majorStart + k * majorStep;
        const std::int64_t minor = minorStart + std::int64_t(offset) * minorStep;
        const std::int64_t x = xMajor ? major : minor;
        const std::int64_t y = xMajor ? minor : major;
        Fill(x - PenBefore(), y - PenBefore(), x + PenAfter(), y + PenAfter(), pen_);
        error += 2 * m;
        if (error >= 2 * n) {
            error -= 2 * n;
            ++offset;
        }
    }
}

} // namespace quorvel
