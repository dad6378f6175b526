/*
 * Bevel changes and resizes all go through Relayout, which turns the number of bevels into margins
 * and refits the filling children; painting draws the same bevels into those margins.
 */
#include "platform/panel.h"

#include "platform/colour.h"

#include <QPainter>
#include <qdrawutil.h>

namespace quorvel {

TPanel::TPanel(QWidget* parent)
    : QFrame(parent), color_(FromQColour(palette().color(QPalette::Button))) {
    // The outer bevel starts raised, so the margins must already be 1.
    Relayout();
}

void TPanel::SetBevelInner(TBevel bevel) {
    inner_ = bevel;
    Relayout();
}

void TPanel::SetBevelOuter(TBevel bevel) {
    outer_ = bevel;
    Relayout();
}

int TPanel::BevelWidth() const {
    return (inner_ != TBevel::None) + (outer_ != TBevel::None);
}

void TPanel::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit colorChanged();
}

void TPanel::FillClientArea(QWidget* child) {
    // Held weakly: a destroyed child reads as null and is skipped.
    fillers_.emplace_back(child);
    child->setGeometry(ClientRect());
}

void TPanel::Relayout() {
    const int width = BevelWidth();
    // Must precede the loop, since ClientRect is derived from these margins.
    setContentsMargins(width, width, width, width);
    for (const QPointer<QWidget>& child : fillers_)
        if (child) child->setGeometry(ClientRect());
    update();
}

void TPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Relayout();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColour(color_));
    QRect ring = rect();
    // Outer first, as each bevel drawn shrinks the ring: with both, a 100x50 panel gets its inner
    // bevel at 98x48 and leaves 96x46 for children.
    for (TBevel bevel : {outer_, inner_}) {
        if (bevel == TBevel::None) continue;
        qDrawShadePanel(&painter, ring, palette(), bevel == TBevel::Lowered, 1);
        ring.adjust(1, 1, -1, -1);
    }
}

} // namespace quorvel
