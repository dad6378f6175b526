#include "platform/window_frame.h"

#include <QWindow>

namespace quorvel {

// Qt's frame is the one the window manager (or the offscreen platform) reports.
QMargins DrawnFrameMargins(const QWindow& window) {
    return window.frameMargins();
}

} // namespace quorvel
