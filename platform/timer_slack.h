#pragma once
// The kernel lets a thread's sleeps run up to 50 us late by default, and each late wake-up
// delays every following tick of a 1 ms timer. SetOnTimeWakeUps asks for wake-ups on time for
// the calling thread; the program body calls it once, on the GUI thread, where every timer runs.
// Nothing happens where the system has no such setting (timer_slack_none.cpp).

namespace quorvel {

void SetOnTimeWakeUps();

} // namespace quorvel
