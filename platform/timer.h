#pragma once
// A periodic timer on the GUI thread. Each tick runs the handler once, and ticks never pile up:
// a timer has at most one expiry waiting in the event queue, so a handler slower than the
// interval only delays the next tick. A new interval restarts an enabled timer's countdown; an
// equal one changes nothing.

#include <QObject>
#include <QTimer>

#include <functional>

namespace quorvel {

class TTimer : public QObject {
public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    // Milliseconds until the next tick; -1 while disabled.
    int RemainingTime() const { return timer_.remainingTime(); }
    void SetInterval(int milliseconds);
    void SetOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

} // namespace quorvel
