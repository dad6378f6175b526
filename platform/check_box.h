#pragma once
// A check box whose click handler runs on every real change of its state, whether the user or
// code (SetChecked) makes it, and never when the state stays the same.

#include <QCheckBox>

#include <functional>

namespace quorvel {

class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(const QString& caption = {}, QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

private:
    std::function<void()> onClick_;
};

} // namespace quorvel
