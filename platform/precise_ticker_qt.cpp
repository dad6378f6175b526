// The ticker where the system offers no periodic source of its own: Qt's precise timer. Its
// waits are rounded up to whole milliseconds, so the shortest periods come out a little long.

#include "platform/precise_ticker.h"

#include <QTimer>

namespace quorvel {

struct TPreciseTicker::TSource {
    QTimer* Timer;
};

TPreciseTicker::TPreciseTicker(QObject* parent, std::function<void()> onTick)
    : source_(std::make_unique<TSource>(TSource{new QTimer(parent)})) {
    source_->Timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(source_->Timer, &QTimer::timeout, source_->Timer, std::move(onTick));
}

TPreciseTicker::~TPreciseTicker() {
    delete source_->Timer;
}

void TPreciseTicker::Start(int milliseconds) {
    source_->Timer->start(milliseconds);
}

void TPreciseTicker::Stop() {
    source_->Timer->stop();
}

bool TPreciseTicker::Active() const {
    return source_->Timer->isActive();
}

int TPreciseTicker::RemainingTime() const {
    return source_->Timer->remainingTime();
}

} // namespace quorvel
