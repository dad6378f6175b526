#pragma once
// The periodic wake-up behind TTimer. What the ticker does is the same everywhere
// (precise_ticker.cpp); the wake-up source is the system's own (precise_ticker_source.h).
//
// Contract, on the thread that owns the ticker:
// - After Start(ms) the tick handler runs once per period, the periods counted from Start, with
//   no rounding of the period to a coarser grain.
// - Expiries that fall due while the thread is busy are dropped: after a stall the handler runs
//   once, and the next tick comes at the next whole period, so ticks never pile up.
// - After Stop() the handler does not run again, not even for an expiry already due. Start on a
//   running ticker starts the periods afresh from now.
// - The object that receives the wake-up events is a child of the ticker's parent.

#include <QObject>

#include <functional>
#include <memory>

namespace quorvel {

class TTickSource;

class TPreciseTicker {
public:
    TPreciseTicker(QObject* parent, std::function<void()> onTick);
    ~TPreciseTicker();
    TPreciseTicker(const TPreciseTicker&) = delete;
    TPreciseTicker& operator=(const TPreciseTicker&) = delete;

    void Start(int milliseconds); // 1 or more
    void Stop();
    bool Active() const { return active_; }
    // Milliseconds until the next tick, rounded up; -1 while stopped.
    int RemainingTime() const;

private:
    std::function<void()> onTick_;
    bool active_ = false;
    std::unique_ptr<TTickSource> source_;
};

} // namespace quorvel
