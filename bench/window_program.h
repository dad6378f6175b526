#pragma once
// The start of every benchmark program that opens the real window: Qt's offscreen platform
// unless QT_QPA_PLATFORM names another (xcb under Xvfb), the program's application object with a
// watcher seat for benchmarks that time its events, and what the program body sets up before its
// window: the font substitutes and on-time wake-ups. Then `body` runs with the arguments Qt left.

#include "bench/watched_application.h"
#include "platform/fonts.h"
#include "platform/timer_slack.h"

namespace quorvel::bench {

template <class Body> int RunWindowProgram(int argc, char** argv, Body body) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    TWatchedApplication app(argc, argv);
    RegisterFontSubstitutes();
    SetOnTimeWakeUps();
    return body(argc, argv);
}

} // namespace quorvel::bench
