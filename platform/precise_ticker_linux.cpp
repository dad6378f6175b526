// The ticker on Linux: a periodic timerfd watched by the event loop. The kernel keeps the period
// exactly (Qt's own timers round every wait up to a whole millisecond, which makes a 1 ms timer
// tick about 930 times a second), and a read returns how many expiries are due, all of which one
// tick answers.

#include "platform/precise_ticker.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace quorvel {

struct TPreciseTicker::TSource {
    TSource(QObject* parent, std::function<void()> onTick)
        : Fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)),
          OnTick(std::move(onTick)) {
        if (Fd < 0) throw std::system_error(errno, std::system_category(), "timerfd_create");
        Notifier = new QSocketNotifier(Fd, QSocketNotifier::Read, parent);
        Notifier->setEnabled(false);
        QObject::connect(Notifier, &QSocketNotifier::activated, Notifier, [this] {
            std::uint64_t expiries = 0;
            // Nothing to read: the timer was stopped or restarted after this wake-up was queued.
            if (read(Fd, &expiries, sizeof expiries) != sizeof expiries) return;
            if (Active) OnTick();
        });
    }
    ~TSource() {
        delete Notifier;
        close(Fd);
    }

    // A zero period disarms the timer, which also drops the expiries that are due.
    void Arm(int milliseconds) {
        const timespec period{milliseconds / 1000, long(milliseconds % 1000) * 1000000L};
        const itimerspec schedule{period, period};
        if (timerfd_settime(Fd, 0, &schedule, nullptr) != 0)
            throw std::system_error(errno, std::system_category(), "timerfd_settime");
    }

    int Fd;
    QSocketNotifier* Notifier = nullptr;
    std::function<void()> OnTick;
    bool Active = false;
};

TPreciseTicker::TPreciseTicker(QObject* parent, std::function<void()> onTick)
    : source_(std::make_unique<TSource>(parent, std::move(onTick))) {}

TPreciseTicker::~TPreciseTicker() = default;

void TPreciseTicker::Start(int milliseconds) {
    source_->Arm(milliseconds);
    source_->Active = true;
    source_->Notifier->setEnabled(true);
}

void TPreciseTicker::Stop() {
    source_->Active = false;
    source_->Notifier->setEnabled(false);
    source_->Arm(0);
}

bool TPreciseTicker::Active() const {
    return source_->Active;
}

int TPreciseTicker::RemainingTime() const {
    if (!source_->Active) return -1;
    itimerspec schedule{};
    timerfd_gettime(source_->Fd, &schedule);
    const long long ns = schedule.it_value.tv_sec * 1000000000LL + schedule.it_value.tv_nsec;
    return int((ns + 999999) / 1000000);
}

} // namespace quorvel
