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

// The window's own focus widget counts, not the application's: with no window active (a bare X
// server) the window still hands its keys to that widget, and a tap of Alt still makes the menu
// bar that widget. The bar has the keyboard while it highlights a title; the pointer resting
// on a title highlights it too, but gives the bar no focus.
bool TKeyPreview::MenuHasKeyboard() const {
    if (QApplication::activePopupWidget()) return true;
    const auto* bar = qobject_cast<QMenuBar*>(window_->focusWidget());
    return bar && bar->activeAction();
}

// With no window active, the menu bar that lets go of the keyboard keeps the window's focus, so
// the keys would go on reaching it; the focus goes back where it was before the tap of Alt.
void TKeyPreview::TakeFocusBackFromMenuBar() {
    auto* bar = qobject_cast<QMenuBar*>(window_->focusWidget());
    if (!bar) {
        focusBeforeMenu_ = window_->focusWidget();
        return;
    }
    if (focusBeforeMenu_ && focusBeforeMenu_->window() == window_ && focusBeforeMenu_->isVisible())
        focusBeforeMenu_->setFocus(Qt::MenuBarFocusReason);
    else
        bar->clearFocus();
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
    if (watched != watched_ || event->type() != QEvent::KeyPress || MenuHasKeyboard()) return false;
    // The key goes to the focus widget as it stands when this returns.
    TakeFocusBackFromMenuBar();
    return handler_(static_cast<const QKeyEvent&>(*event));
}

} // namespace quorvel
