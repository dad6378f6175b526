#pragma once
// A drop-down list of the named colours, each entry a swatch with its name; the closed box shows
// only the swatch of the selection. A selection made from code (SetSelected) runs no change
// handler; a user's choice runs it, even when the same entry is chosen again.

#include "core/colour.h"

#include <QComboBox>

#include <functional>

namespace quorvel {

class TColorBox : public QComboBox {
public:
    explicit TColorBox(QWidget* parent = nullptr);

    TColor Selected() const;
    // A colour that is not in the list is added to it, so Selected() always returns it back.
    void SetSelected(TColor colour);
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddColour(TColor colour, const QString& name);

    std::function<void()> onChange_;
};

} // namespace quorvel
