#include "platform/timer.h"

namespace quorvel {

TTimer::TTimer(QObject* parent) : QObject(parent), timer_(this) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer_) onTimer_();
    });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return; // enabling a running timer must not restart it
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == Interval()) return;
    timer_.setInterval(milliseconds); // restarts the countdown of an active timer
}

} // namespace quorvel
