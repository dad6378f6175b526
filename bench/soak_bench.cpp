// Soak: a million steps through the real window's step handler, on a board that never settles,
// with the window's events processed after every step as in a run. Resident memory is read at
// the start, after a warm-up and at the end; anything the window kept per step would show as
// growth between the last two.
//
//   quorvel-soak [STEPS]    (default 1,000,000; exit status 1 if memory grew beyond noise)

#include "bench/busy_window.h"
#include "bench/window_program.h"
#include "platform/speed_button.h"
#include "ui/form1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace quorvel::bench {
namespace {

constexpr long WarmUpSteps = 10000;
// The allocator and Qt's caches settle within this; more than this after the warm-up is growth.
constexpr long NoiseKiB = 1024;

// The resident set of this process in KiB, as the kernel counts it.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int Soak(long steps) {
    TCriticalMessageBox errors;
    TForm1 form(TFormEnvironment{1024, &errors, [](const QUrl&) {}});
    form.show();
    QCoreApplication::processEvents();
    ShowBusyBoard(form);

    const long atStart = ResidentKiB();
    long afterWarmUp = atStart;
    QElapsedTimer clock;
    clock.start();
    for (long i = 1; i <= steps; ++i) {
        form.SpeedButton8->Click();
        QCoreApplication::processEvents();
        if (i == std::min(WarmUpSteps, steps)) afterWarmUp = ResidentKiB();
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const long atEnd = ResidentKiB();

    std::printf("soak: %ld steps in %.1f s (%.1f us a step), generation %d, %s living\n", steps,
                seconds, seconds * 1e6 / double(steps), form.Generation,
                form.Edit1->text().toStdString().c_str());
    std::printf("soak: VmRSS %ld KiB at the start, %ld KiB after %ld steps, %ld KiB at the end "
                "(%+ld KiB since the warm-up)\n",
                atStart, afterWarmUp, std::min(WarmUpSteps, steps), atEnd, atEnd - afterWarmUp);
    return atEnd - afterWarmUp > NoiseKiB ? 1 : 0;
}

} // namespace
} // namespace quorvel::bench

int main(int argc, char** argv) {
    return quorvel::bench::RunWindowProgram(argc, argv, [](int argc, char** argv) {
        const long steps = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
        return quorvel::bench::Soak(steps > 0 ? steps : 1000000);
    });
}
