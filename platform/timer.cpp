#include "platform/timer.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quorvel {

TTimer::TTimer(QObject* parent) : QObject(parent) {
#ifdef __linux__
    // The kernel lets a thread's sleeps run up to 50 us late by default, and each late wake-up
    // delays every following tick of a 1 ms timer: ask for wake-ups on time instead.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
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
