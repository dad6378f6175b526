#pragma once
// A click on an area of a control, as the old toolkit counts one: the left button goes down on
// the area and comes up on it again. A press dragged off the area and let go elsewhere is no
// click, nor is a release on the area after a press somewhere else.

#include <functional>

class QWidget;

namespace quorvel {

// Runs `handler` after each such click on `area`, once the area has seen the release.
void SetOnAreaClick(QWidget* area, std::function<void()> handler);

} // namespace quorvel
