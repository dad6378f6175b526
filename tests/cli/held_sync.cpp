// Linked into a build of the tool for the tests in place of the C library's fsync. The first
// sync of a save comes while the save holds its work file: there the tool says "held" on
// standard error and waits for a signal, so that a test kills it at a known point and not by
// chance.

#include <unistd.h>

extern "C" int fsync(int) {
    static constexpr char Held[] = "held\n";
    if (::write(STDERR_FILENO, Held, sizeof Held - 1) < 0) ::_exit(3);
    for (;;) ::pause();
}
