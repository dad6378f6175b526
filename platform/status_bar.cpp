/*
 * Keeps the bar's text solely in a child label, which the setter writes and the getter reads back.
 */
#include "platform/status_bar.h"

#include <QLabel>

namespace quorvel {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), label_(new QLabel(this)) {
    setSizeGripEnabled(false);
    addPermanentWidget(label_, 1);
}

QString TStatusBar::SimpleText() const {
    return label_->text();
}

void TStatusBar::SetSimpleText(const QString& text) {
    label_->setText(text);
}

} // namespace quorvel
