// Where the system lets no sleep run late on purpose, as on Windows, there is nothing to ask
// for: the ticker there raises the timer's resolution itself, and only while it runs.

#include "platform/timer_slack.h"

namespace quorvel {

void SetOnTimeWakeUps() {}

} // namespace quorvel
