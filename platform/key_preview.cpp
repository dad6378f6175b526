#include "platform/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace quorvel {

TKeyPreview::TKeyPreview(QWidget* window, THandler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    window_->installEventFilter(this);
}

bool TKeyPreview::MenuHasKeyboard() {
    return QApplication::activePopupWidget() != nullptr ||
           qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr;
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // The native window exists once the window is shown; it is created anew only if the
    // window's native window is destroyed and shown again.
    if (watched == window_ && event->type() == QEvent::Show) {
        if (QWindow* handle = window_->windowHandle(); handle && handle != watched_) {
            handle->installEventFilter(this);
            watched_ = handle;
        }
        return false;
    }
    if (watched == watched_ && event->type() == QEvent::KeyPress && !MenuHasKeyboard())
        return handler_(static_cast<const QKeyEvent&>(*event));
    return false;
}

} // namespace quorvel
