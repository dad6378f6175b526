#pragma once
// A push button. Click() runs the click handler as a user's click does, also while the button is
// hidden; a button that is not a tab stop takes the focus only when clicked.

#include <QPushButton>

#include <functional>

namespace quorvel {

class TButton : public QPushButton {
public:
    explicit TButton(const QString& caption = {}, QWidget* parent = nullptr);

    void SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();

private:
    std::function<void()> onClick_;
};

} // namespace quorvel
