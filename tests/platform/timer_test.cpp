#include "platform/timer.h"
#include "platform/timer_slack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quorvel {
namespace {

#ifdef __linux__
// The timer slack is the thread's setting, made once by the program body; a timer object
// leaves it as it finds it. Run on a thread of its own so the test's main thread keeps its own.
TEST(Timer, OnTimeWakeUpsAreTheThreadsSettingNotTheTimers) {
    std::thread([] {
        const int before = prctl(PR_GET_TIMERSLACK);
        ASSERT_GT(before, 1);
        { TTimer timer; }
        EXPECT_EQ(prctl(PR_GET_TIMERSLACK), before);
        SetOnTimeWakeUps();
        EXPECT_EQ(prctl(PR_GET_TIMERSLACK), 1);
    }).join();
}
#endif

TEST(Timer, EnabledStartsAndStopsTicksAndEachTickRunsTheHandlerOnce) {
    TTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(1);
    EXPECT_FALSE(timer.Enabled());

    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));

    timer.SetEnabled(false);
    const int stoppedAt = ticks;
    QTest::qWait(20);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(Timer, ANewIntervalRestartsTheCountdownAndAnEqualOneDoesNot) {
    TTimer timer;
    timer.SetInterval(10000);
    timer.SetEnabled(true);
    QThread::msleep(50);
    EXPECT_LE(timer.RemainingTime(), 9950);

    timer.SetEnabled(true); // enabling a running timer is no restart either
    timer.SetInterval(10000);
    EXPECT_LE(timer.RemainingTime(), 9950);

    timer.SetInterval(20000);
    EXPECT_EQ(timer.Interval(), 20000);
    EXPECT_GT(timer.RemainingTime(), 19950);
}

TEST(Timer, TicksDoNotPileUpBehindASlowHandler) {
    TTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] {
        if (++ticks == 1) QThread::msleep(100); // twenty intervals
    });
    timer.SetInterval(5);
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_LE(ticks, 2);
}

// An expiry that fell due while the thread was busy is not run once the timer is disabled,
// whether the handler or another event disabled it.
TEST(Timer, ADisabledTimerRunsNoTickThatWasAlreadyDue) {
    TTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(1);
    timer.SetEnabled(true);
    QThread::msleep(20); // expiries are due now
    timer.SetEnabled(false);
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);

    timer.SetOnTimer([&] {
        ++ticks;
        QThread::msleep(20);
        timer.SetEnabled(false);
    });
    timer.SetEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timer.RemainingTime(), -1);
}

// A timer enabled again after a stop starts its period afresh and ticks as before.
TEST(Timer, ATimerEnabledAgainTicksAgain) {
    TTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(2);
    for (int round = 1; round <= 3; ++round) {
        timer.SetEnabled(true);
        EXPECT_LE(timer.RemainingTime(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3 * round; }, 5000)) << round;
        timer.SetEnabled(false);
        ticks = 3 * round;
    }
}

} // namespace
} // namespace quorvel
