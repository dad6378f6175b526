#include "platform/precise_ticker.h"

#include "platform/precise_ticker_source.h"

namespace quorvel {

// A wake-up already queued when the ticker stopped does not tick.
TPreciseTicker::TPreciseTicker(QObject* parent, std::function<void()> onTick)
    : onTick_(std::move(onTick)), source_(MakeTickSource(parent, [this] {
          if (active_) onTick_();
      })) {}

TPreciseTicker::~TPreciseTicker() = default;

void TPreciseTicker::Start(int milliseconds) {
    source_->Arm(milliseconds);
    active_ = true;
}

void TPreciseTicker::Stop() {
    active_ = false;
    source_->Disarm();
}

int TPreciseTicker::RemainingTime() const {
    return active_ ? source_->RemainingTime() : -1;
}

} // namespace quorvel
