#include "platform/paint_box.h"

#include "platform/colour.h"
#include "platform/panel.h"

#include <QContextMenuEvent>
#include <QExposeEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace quorvel {

namespace {

TMouseEvent ToMouseEvent(const QMouseEvent& e, Qt::MouseButton button) {
    const QPoint at = e.position().toPoint();
    const Qt::MouseButtons down = e.buttons();
    const Qt::KeyboardModifiers keys = e.modifiers();
    return {at.x(),
            at.y(),
            button,
            down.testFlag(Qt::LeftButton),
            down.testFlag(Qt::RightButton),
            down.testFlag(Qt::MiddleButton),
            keys.testFlag(Qt::ShiftModifier),
            keys.testFlag(Qt::ControlModifier),
            keys.testFlag(Qt::AltModifier)};
}

// The part of the window an expose asks for, in the window's coordinates. Qt marks the accessor
// deprecated in favour of paint events, which the widgets' backing store never sends on an
// expose; the region is still what the platform reported.
QRegion ExposedRegion(const QExposeEvent& expose) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return expose.region();
    QT_WARNING_POP
}

} // namespace

TPaintBox::TPaintBox(TPanel* panel)
    : QWidget(panel), panel_(panel), image_(panel->ClientRect().size(), QImage::Format_RGB32) {
    image_.fill(ToQColour(panel_->Color()));
    setMouseTracking(true);
    // Every pixel comes from the image, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    panel->FillClientArea(this);
    connect(panel, &TPanel::colorChanged, this, &TPaintBox::RequestPaintEvent);
}

// Like the old toolkit's invalidation: the picture is marked as lost, and one paint event runs
// once the current handler has returned and the window is on the screen; a window that is not
// (before its first showing, hidden, minimised) gets it with the expose that brings it back.
void TPaintBox::RequestPaintEvent() {
    paintEventPending_ = true;
    if (runPosted_) return;
    runPosted_ = true;
    QMetaObject::invokeMethod(this, &TPaintBox::RunPaintEvent, Qt::QueuedConnection);
}

void TPaintBox::RunPaintEvent() {
    runPosted_ = false;
    if (!paintEventPending_ || !window_ || !window_->isExposed()) return;
    paintEventPending_ = false;
    image_.fill(ToQColour(panel_->Color()));
    if (onPaint_) onPaint_();
    update();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r, image_, r);
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(ToQColour(panel_->Color()));
        emit imageReallocated();
    }
    RequestPaintEvent();
}

// Every showing asks for the picture: the first, again after hiding, after a restore from
// minimised (which some platforms bring with no new expose).
void TPaintBox::showEvent(QShowEvent*) {
    if (QWindow* handle = window()->windowHandle(); handle && handle != window_) {
        handle->installEventFilter(this);
        window_ = handle;
    }
    RequestPaintEvent();
}

// An expose is the platform's request to paint what it lost. It asks for the picture when what
// was lost reaches the box, or when the platform does not say what was lost; another window
// uncovering the column beside the board, or one that leaves the window unexposed, asks for
// nothing. Update requests, which follow every Flush, are no exposes.
bool TPaintBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
        const QRegion lost = ExposedRegion(static_cast<const QExposeEvent&>(*event));
        if (lost.isEmpty() || lost.intersects(QRect(mapTo(window(), QPoint()), size())))
            RequestPaintEvent();
    }
    return QWidget::eventFilter(watched, event);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown_) onMouseDown_(ToMouseEvent(*event, event->button()));
}

// The old toolkit reports the second press of a double click as a press like any other.
void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove_) onMouseMove_(ToMouseEvent(*event, Qt::NoButton));
}

void TPaintBox::SetPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event) {
    if (popupMenu_) popupMenu_->popup(event->globalPos());
}

} // namespace quorvel
