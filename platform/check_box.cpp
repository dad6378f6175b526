#include "platform/check_box.h"

namespace quorvel {

TCheckBox::TCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // toggled, not clicked: clicked never fires for a change made from code.
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick_) onClick_();
    });
}

} // namespace quorvel
