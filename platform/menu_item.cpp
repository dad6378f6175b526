#include "platform/menu_item.h"

#include <QAction>
#include <QSignalBlocker>

namespace quorvel {

TMenuItem::TMenuItem(const QString& caption, QObject* parent)
    : QObject(parent), action_(new QAction(caption, this)) {
    // A checkable action flips its own mark before it emits triggered; Click puts it back.
    connect(action_, &QAction::triggered, this, &TMenuItem::Click);
}

void TMenuItem::SetCaption(const QString& caption) {
    action_->setText(caption);
}

void TMenuItem::SetIcon(const QIcon& icon) {
    action_->setIcon(icon);
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    const QSignalBlocker blocker(action_);
    // Checkable only while marked: an unmarked checkable item would show an empty check box.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::Click() {
    SetChecked(checked_);
    if (onClick_) onClick_();
}

} // namespace quorvel
