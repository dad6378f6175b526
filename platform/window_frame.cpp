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

QMargins TWindowFrame::Current() const {
    const QWindow* handle = window_->windowHandle();
    return handle ? DrawnFrameMargins(*handle) : QMargins();
}

// How far the frame drawn reaches left of and above the frame Qt places.
QPoint TWindowFrame::UncountedByQt() const {
    const QWindow* handle = window_->windowHandle();
    if (!handle) return {};
    const QMargins uncounted = Current() - handle->frameMargins();
    return {uncounted.left(), uncounted.top()};
}

// A native window created before its frame is known would otherwise put its client area, not
// its frame, at the place asked for.
void TWindowFrame::PlaceFrame() {
    QWindow* handle = window_->windowHandle();
    if (!handle) return;
    const QPoint uncounted = UncountedByQt();
    if (uncounted.isNull())
        handle->setFramePosition(outerTopLeft_);
    else // the widget's place, which a hidden window takes when shown, is Qt's frame's
        window_->move(outerTopLeft_ + uncounted);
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
    // Where the frame is while it stays the same; a change of frame keeps that place.
    if (watched == window_ && type == QEvent::Move && !frameChanged)
        outerTopLeft_ = window_->pos() - UncountedByQt();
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
