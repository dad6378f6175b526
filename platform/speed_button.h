#pragma once
// A 25x25 tool-bar button with a picture or a caption; it never takes the keyboard focus.
// Click() runs the click handler as a user's click does, also while the button is hidden.

#include <QToolButton>

#include <functional>

namespace quorvel {

class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetBold(bool bold);
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();

private:
    std::function<void()> onClick_;
};

} // namespace quorvel
