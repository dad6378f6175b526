/*
 * An event filter passes an update request on or swallows it and starts a one-shot timer, which
 * later sends a substitute; both paths restart the clock that the next request is measured
 * against.
 */
#include "platform/flush_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace quorvel {

TFlushPacer::TFlushPacer(QWidget* window) : QObject(window), window_(window) {
    frameDue_.setSingleShot(true);
    frameDue_.setTimerType(Qt::PreciseTimer);
    connect(&frameDue_, &QTimer::timeout, this, &TFlushPacer::SendHeldRequest);
    window->installEventFilter(this);
}

double TFlushPacer::FrameMilliseconds() const {
    const QScreen* screen = window_->screen();
    const double hertz = screen ? screen->refreshRate() : 0;
    // No screen, or a rate below 1 Hz, counts as 60 Hz: about 16.7 ms.
    return 1000.0 / (hertz >= 1 ? hertz : 60);
}

bool TFlushPacer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::UpdateRequest || sending_) return false;
    // Before any flush the wait counts as infinite, so the first request passes at once.
    const double sinceLast = sinceFlush_.isValid() ? sinceFlush_.nsecsElapsed() / 1e6 : INFINITY;
    const double frame = FrameMilliseconds();
    if (sinceLast >= frame) {
        sinceFlush_.start();
        return false;
    }
    // Qt posts no further request until this one has run, so holding it merges every paint of
    // the frame into one flush.
    if (!frameDue_.isActive()) frameDue_.start(int(std::ceil(frame - sinceLast)));
    return true;
}

void TFlushPacer::SendHeldRequest() {
    sinceFlush_.start();
    // The clock has just restarted, so without this flag the filter would hold the substitute too.
    sending_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    sending_ = false;
}

} // namespace quorvel
