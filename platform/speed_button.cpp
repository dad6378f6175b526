/*
 * User clicks and direct calls to Click() run the same stored handler.
 */
#include "platform/speed_button.h"

namespace quorvel {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFixedSize(25, 25);
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &TSpeedButton::Click);
}

void TSpeedButton::SetBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void TSpeedButton::Click() {
    // Calling an empty std::function would throw, so without a handler nothing happens.
    if (onClick_) onClick_();
}

} // namespace quorvel
