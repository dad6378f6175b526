// The ticker on Windows: a periodic waitable timer watched by the event loop. The system's
// default tick is 15.6 ms, which would make a 1 ms timer tick 64 times a second. A
// high-resolution timer keeps the period exactly; where the system has none (before Windows 10
// 1803) the timer resolution is raised to 1 ms, and only while the ticker runs. The timer
// resets itself when a wake-up is taken, so expiries that fall due meanwhile make one wake-up.

#include "platform/precise_ticker.h"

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

} // namespace

struct TPreciseTicker::TSource {
    TSource(QObject* parent, std::function<void()> onTick)
        : Timer(::CreateWaitableTimerExW(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS)),
          OnTick(std::move(onTick)) {
        HighResolution = Timer != nullptr;
        if (!Timer) Timer = ::CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (!Timer)
            throw std::system_error(int(::GetLastError()), std::system_category(),
                                    "CreateWaitableTimerExW");
        Notifier = new QWinEventNotifier(Timer, parent);
        Notifier->setEnabled(false);
        QObject::connect(Notifier, &QWinEventNotifier::activated, Notifier, [this] {
            // A wake-up of a timer stopped, or started anew, after it was queued.
            if (!Active || Now() - StartedAt < PeriodTicks / 2) return;
            OnTick();
        });
    }
    ~TSource() {
        Disarm();
        delete Notifier;
        ::CloseHandle(Timer);
    }

    void Arm(int milliseconds) {
        LARGE_INTEGER due;
        due.QuadPart = -LONGLONG(milliseconds) * 10000; // relative, in 100 ns
        if (!HighResolution && !RaisedResolution)
            RaisedResolution = ::timeBeginPeriod(1) == TIMERR_NOERROR;
        StartedAt = Now();
        PeriodTicks = CounterFrequency() * milliseconds / 1000;
        if (!::SetWaitableTimer(Timer, &due, milliseconds, nullptr, nullptr, FALSE))
            throw std::system_error(int(::GetLastError()), std::system_category(),
                                    "SetWaitableTimer");
    }
    void Disarm() {
        ::CancelWaitableTimer(Timer);
        if (RaisedResolution) ::timeEndPeriod(1);
        RaisedResolution = false;
    }

    HANDLE Timer;
    QWinEventNotifier* Notifier = nullptr;
    std::function<void()> OnTick;
    bool HighResolution = false;
    bool RaisedResolution = false; // timeBeginPeriod is in effect for this ticker
    bool Active = false;
    LONGLONG StartedAt = 0;   // on the performance counter
    LONGLONG PeriodTicks = 0; // of the performance counter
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
    source_->Disarm();
}

bool TPreciseTicker::Active() const {
    return source_->Active;
}

// The timer's expiries lie at whole periods from the start.
int TPreciseTicker::RemainingTime() const {
    if (!source_->Active || source_->PeriodTicks <= 0) return -1;
    const LONGLONG elapsed = Now() - source_->StartedAt;
    const LONGLONG left = source_->PeriodTicks - elapsed % source_->PeriodTicks;
    const LONGLONG frequency = CounterFrequency();
    return int((left * 1000 + frequency - 1) / frequency);
}

} // namespace quorvel
