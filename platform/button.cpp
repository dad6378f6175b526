/*
 * Passes Qt's clicked signal to Click, which does nothing while no handler is set.
 */
#include "platform/button.h"

namespace quorvel {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::Click() {
    if (onClick_) onClick_();
}

} // namespace quorvel
