#include "platform/window_frame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quorvel {

TWindowFrame::TWindowFrame(QWidget* window)
    : QObject(window), window_(window), outerTopLeft_(window->pos()) {
    window_->installEventFilter(this);
}

QMargins TWindowFrame::Margins() {
    window_->winId();
    WatchHandle();
    told_ = Current();
    return told_;
}

void TWindowFrame::SetOuterSize(QSize outer) {
    // Until the native window exists the widget's position is the one asked for its frame. The
    // native window, once created, may first put its client area there, moving the frame.
    const QPoint outerTopLeft = window_->windowHandle() ? outerTopLeft_ : window_->pos();
    window_->setFixedSize(outer.shrunkBy(Margins()));
    outerTopLeft_ = outerTopLeft;
    PlaceFrame();
}

QRect TWindowFrame::OuterGeometry() const {
    return window_->geometry() + Current();
}

// While a window manager is still building its frame, Qt can measure the frame from a parent
// not sized yet and tell negative borders; until a whole frame is told the last one holds.
QMargins TWindowFrame::Current() const {
    const QWindow* handle = window_->windowHandle();
    if (!handle) return QMargins();
    const QMargins frame = DrawnFrameMargins(*handle);
    const bool whole =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return whole ? frame : told_;
}

// The client area goes where the frame's corner puts it, in one request with its size. Asking
// for the frame's corner instead (setFramePosition) switches the window's gravity, but Qt sends
// every resize of the widget with the client area's last known place and the other gravity: the
// window manager reads the gravity only when it handles a request, so it can take a frame's
// corner for a client area's, and openbox ignores a move to where the client area already is.
// The frame told is the one drawn, borders Qt leaves out included (Wine's), and the place goes
// through the widget, whose geometry a hidden window takes when shown.
void TWindowFrame::PlaceFrame() {
    if (!window_->windowHandle()) return;
    window_->setGeometry(QRect(outerTopLeft_ + QPoint(told_.left(), told_.top()), window_->size()));
}

// The native window's own events matter: when a window manager takes the window, Qt may resize
// or move only the native window, leaving the widget's size and place as they were.
void TWindowFrame::WatchHandle() {
    if (QWindow* handle = window_->windowHandle()) handle->installEventFilter(this);
}

bool TWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == window_ && (type == QEvent::WinIdChange || type == QEvent::Show)) WatchHandle();
    // Only these can tell a new frame; every other event (input, paints, the update request of
    // each step) passes without asking the platform.
    const bool mayTellTheFrame = type == QEvent::Move || type == QEvent::Resize ||
                                 type == QEvent::Expose || type == QEvent::Show;
    if (!mayTellTheFrame) return QObject::eventFilter(watched, event);
    const bool frameChanged = Current() != told_;
    // Where the frame is while it stays the same; a change of frame keeps that place. Counted
    // from the frame told, not from the widget's pos(), whose frame Qt updates when it likes.
    if (watched == window_ && type == QEvent::Move && !frameChanged)
        outerTopLeft_ = window_->geometry().topLeft() - QPoint(told_.left(), told_.top());
    // The window is placed and sized again after the event that told the frame, not inside it.
    if (frameChanged)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (Current() == told_) return;
                told_ = Current();
                PlaceFrame();
                if (onChange_) onChange_();
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel
