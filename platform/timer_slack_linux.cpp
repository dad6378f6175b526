#include "platform/timer_slack.h"

#include <sys/prctl.h>

namespace quorvel {

void SetOnTimeWakeUps() {
    prctl(PR_SET_TIMERSLACK, 1UL); // nanoseconds; 0 would restore the default
}

} // namespace quorvel
