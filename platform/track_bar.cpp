#include "platform/track_bar.h"

#include <algorithm>

namespace quorvel {

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    PlaceTicks();
    connect(this, &QSlider::valueChanged, this, [this] {
        if (onChange_) onChange_();
    });
}

void TTrackBar::SetRange(int min, int max) {
    setRange(min, max);
    PlaceTicks();
}

void TTrackBar::SetTickMarks(TTickMarks marks) {
    tickMarks_ = marks;
    PlaceTicks();
}

void TTrackBar::PlaceTicks() {
    // Qt draws a mark at Min and then every interval; an interval of the whole range leaves
    // exactly the two ends.
    setTickInterval(tickMarks_ == TTickMarks::Ends ? std::max(1, maximum() - minimum()) : 1);
}

} // namespace quorvel
