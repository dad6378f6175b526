#include "platform/window_frame.h"

#include <QWindow>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <dwmapi.h>

namespace quorvel {

// Qt leaves the left, right and bottom borders out of the frame, as the invisible resize borders
// of the Desktop Window Manager. Where no such manager tells the visible bounds (Wine draws its
// frames itself), the borders are seen, and the whole window rectangle is the frame.
QMargins DrawnFrameMargins(const QWindow& window) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT visible{};
    if (SUCCEEDED(
            ::DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof(visible))))
        return window.frameMargins();
    RECT outer{};
    RECT client{};
    POINT origin{0, 0};
    if (!::GetWindowRect(hwnd, &outer) || !::GetClientRect(hwnd, &client) ||
        !::ClientToScreen(hwnd, &origin))
        return window.frameMargins();
    return QMargins(int(origin.x - outer.left), int(origin.y - outer.top),
                    int(outer.right - origin.x - client.right),
                    int(outer.bottom - origin.y - client.bottom));
}

} // namespace quorvel
