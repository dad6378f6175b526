// The ticker's wake-up on Linux: a periodic timerfd watched by the event loop. The kernel keeps
// the period exactly (Qt's own timers round every wait up to a whole millisecond, which makes a
// 1 ms timer tick about 930 times a second), and a read returns how many expiries are due, all of
// which one wake-up answers.

#include "platform/precise_ticker_source.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace quorvel {

namespace {

class TTimerFdSource final : public TTickSource {
public:
    TTimerFdSource(QObject* parent, std::function<void()> onWakeUp)
        : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
        if (fd_ < 0) throw std::system_error(errno, std::system_category(), "timerfd_create");
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, parent);
        notifier_->setEnabled(false);
        QObject::connect(notifier_, &QSocketNotifier::activated, notifier_,
                         [this, onWakeUp = std::move(onWakeUp)] {
                             std::uint64_t expiries = 0;
                             // Nothing to read: the timer was disarmed or armed anew after this
                             // wake-up was queued.
                             if (read(fd_, &expiries, sizeof expiries) == sizeof expiries)
                                 onWakeUp();
                         });
    }
    ~TTimerFdSource() override {
        delete notifier_;
        close(fd_);
    }

    void Arm(int milliseconds) override {
        SetPeriod(milliseconds);
        notifier_->setEnabled(true);
    }
    void Disarm() override {
        notifier_->setEnabled(false);
        SetPeriod(0);
    }
    int RemainingTime() const override {
        itimerspec schedule{};
        timerfd_gettime(fd_, &schedule);
        const long long ns = schedule.it_value.tv_sec * 1000000000LL + schedule.it_value.tv_nsec;
        return int((ns + 999999) / 1000000);
    }

private:
    // A zero period disarms the timer, which also drops the expiries that are due.
    void SetPeriod(int milliseconds) {
        const timespec period{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
        const itimerspec schedule{period, period};
        if (timerfd_settime(fd_, 0, &schedule, nullptr) != 0)
            throw std::system_error(errno, std::system_category(), "timerfd_settime");
    }

    int fd_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace

std::unique_ptr<TTickSource> MakeTickSource(QObject* parent, std::function<void()> onWakeUp) {
    return std::make_unique<TTimerFdSource>(parent, std::move(onWakeUp));
}

} // namespace quorvel
