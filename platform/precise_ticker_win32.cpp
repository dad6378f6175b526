// The ticker's wake-up on Windows: a periodic waitable timer watched by the event loop. The
// system's default tick is 15.6 ms, which would make a 1 ms timer tick 64 times a second. A
// high-resolution timer keeps the period exactly; where the system has none (before Windows 10
// 1803) the timer resolution is raised to 1 ms, and only while the timer is armed. The timer
// resets itself when a wake-up is taken, so expiries that fall due meanwhile make one wake-up.

#include "platform/precise_ticker_source.h"

#include <QWinEventNotifier>

#include <windows.h>

#include <timeapi.h>

#include <system_error>

namespace quorvel {

namespace {

// CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, which these headers predate.
constexpr DWORD HighResolutionTimer = 0x00000002;

LONGLONG Now() {
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

LONGLONG CounterFrequency() {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

class TWaitableTimerSource final : public TTickSource {
public:
    TWaitableTimerSource(QObject* parent, std::function<void()> onWakeUp)
        : timer_(
              ::CreateWaitableTimerExW(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS)) {
        highResolution_ = timer_ != nullptr;
        if (!timer_) timer_ = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (!timer_)
            throw std::system_error(int(::GetLastError()), std::system_category(),
                                    "CreateWaitableTimerExW");
        notifier_ = new QWinEventNotifier(timer_, parent);
        notifier_->setEnabled(false);
        QObject::connect(notifier_, &QWinEventNotifier::activated, notifier_,
                         [this, onWakeUp = std::move(onWakeUp)] {
                             // Sooner than half a period after the last Arm: a wake-up of
                             // the schedule before, queued before that Arm.
                             if (Now() - startedAt_ >= periodTicks_ / 2) onWakeUp();
                         });
    }
    ~TWaitableTimerSource() override {
        Disarm();
        delete notifier_;
        ::CloseHandle(timer_);
    }

    void Arm(int milliseconds) override {
        LARGE_INTEGER due;
        due.QuadPart = -LONGLONG(milliseconds) * 10000; // relative, in 100 ns
        if (!highResolution_ && !raisedResolution_)
            raisedResolution_ = ::timeBeginPeriod(1) == TIMERR_NOERROR;
        startedAt_ = Now();
        periodTicks_ = CounterFrequency() * milliseconds / 1000;
        if (!::SetWaitableTimer(timer_, &due, milliseconds, nullptr, nullptr, FALSE))
            throw std::system_error(int(::GetLastError()), std::system_category(),
                                    "SetWaitableTimer");
        notifier_->setEnabled(true);
    }
    void Disarm() override {
        notifier_->setEnabled(false);
        ::CancelWaitableTimer(timer_);
        if (raisedResolution_) ::timeEndPeriod(1);
        raisedResolution_ = false;
    }
    // The timer's expiries lie at whole periods from the start.
    int RemainingTime() const override {
        if (periodTicks_ <= 0) return -1;
        const LONGLONG elapsed = Now() - startedAt_;
        const LONGLONG left = periodTicks_ - elapsed % periodTicks_;
        const LONGLONG frequency = CounterFrequency();
        return int((left * 1000 + frequency - 1) / frequency);
    }

private:
    HANDLE timer_;
    QWinEventNotifier* notifier_ = nullptr;
    bool highResolution_ = false;
    bool raisedResolution_ = false; // timeBeginPeriod is in effect for this timer
    LONGLONG startedAt_ = 0;        // on the performance counter
    LONGLONG periodTicks_ = 0;      // of the performance counter
};

} // namespace

std::unique_ptr<TTickSource> MakeTickSource(QObject* parent, std::function<void()> onWakeUp) {
    return std::make_unique<TWaitableTimerSource>(parent, std::move(onWakeUp));
}

} // namespace quorvel
