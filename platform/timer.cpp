#include "platform/timer.h"

namespace quorvel {

TTimer::TTimer(QObject* parent)
    : QObject(parent), ticker_(this, [this] {
          if (onTimer_) onTimer_();
      }) {}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return; // enabling a running timer must not restart it
    if (enabled)
        ticker_.Start(interval_);
    else
        ticker_.Stop();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (Enabled()) ticker_.Start(interval_); // restarts the countdown
}

} // namespace quorvel
