#pragma once
// A menu item whose check mark belongs to code alone: choosing the item runs its click handler
// and leaves the mark as it was, so only SetChecked changes it. Click() runs the handler exactly
// as a choice of the item does.

#include <QObject>

#include <functional>

class QAction;
class QIcon;

namespace quorvel {

class TMenuItem : public QObject {
public:
    TMenuItem(const QString& caption, QObject* parent);

    QAction* Action() const { return action_; }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();

private:
    QAction* action_;
    bool checked_ = false;
    std::function<void()> onClick_;
};

} // namespace quorvel
