#pragma once
// A periodic timer on the GUI thread, the window's run clock. Each tick runs the handler once,
// and ticks never pile up: expiries missed while a handler was slower than the interval are
// dropped, so a stall delays only the next tick. A new interval restarts an enabled timer's
// countdown; an equal one changes nothing. A disabled timer runs no handler, not even for an
// expiry that was already due.

#include "platform/precise_ticker.h"

#include <QObject>

#include <functional>

namespace quorvel {

class TTimer : public QObject {
public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return ticker_.Active(); }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // Milliseconds until the next tick; -1 while disabled.
    int RemainingTime() const { return ticker_.RemainingTime(); }
    void SetInterval(int milliseconds);
    void SetOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

private:
    int interval_ = 1000;
    std::function<void()> onTimer_;
    TPreciseTicker ticker_;
};

} // namespace quorvel
