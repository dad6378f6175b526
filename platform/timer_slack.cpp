#include "platform/timer_slack.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quorvel {

void SetOnTimeWakeUps() {
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL); // nanoseconds; 0 would restore the default
#endif
}

} // namespace quorvel
