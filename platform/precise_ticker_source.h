#pragma once
// The system's part of TPreciseTicker: a periodic wake-up that the event loop watches. One source
// file per system makes it: precise_ticker_linux.cpp (a timerfd), precise_ticker_win32.cpp (a
// waitable timer), precise_ticker_qt.cpp (Qt's precise timer, where the system has no source of
// its own).

#include <QObject>

#include <functional>
#include <memory>

namespace quorvel {

class TTickSource {
public:
    virtual ~TTickSource() = default;

    // Wakes up every `milliseconds` (1 or more), the periods counted from now; expiries of an
    // earlier schedule still due are dropped.
    virtual void Arm(int milliseconds) = 0;
    // Wakes up no more, and drops the expiries due.
    virtual void Disarm() = 0;
    // While armed: milliseconds until the next expiry, rounded up.
    virtual int RemainingTime() const = 0;
};

// `onWakeUp` runs once for all the expiries that fell due together, and never for an expiry of
// a schedule that a later Arm replaced. The object that receives the system's events is a child
// of `parent`.
std::unique_ptr<TTickSource> MakeTickSource(QObject* parent, std::function<void()> onWakeUp);

} // namespace quorvel
