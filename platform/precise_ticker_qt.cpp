// The ticker's wake-up where the system offers no periodic source of its own: Qt's precise
// timer. Its waits are rounded up to whole milliseconds, so the shortest periods come out a
// little long.

#include "platform/precise_ticker_source.h"

#include <QTimer>

namespace quorvel {

namespace {

class TQtTimerSource final : public TTickSource {
public:
    TQtTimerSource(QObject* parent, std::function<void()> onWakeUp) : timer_(new QTimer(parent)) {
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(onWakeUp));
    }
    ~TQtTimerSource() override { delete timer_; }

    void Arm(int milliseconds) override { timer_->start(milliseconds); }
    void Disarm() override { timer_->stop(); }
    int RemainingTime() const override { return timer_->remainingTime(); }

private:
    QTimer* timer_;
};

} // namespace

std::unique_ptr<TTickSource> MakeTickSource(QObject* parent, std::function<void()> onWakeUp) {
    return std::make_unique<TQtTimerSource>(parent, std::move(onWakeUp));
}

} // namespace quorvel
