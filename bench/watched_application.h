#pragma once
// The program's application object with a watcher on every event it delivers, so that a
// benchmark can see where the event loop's time goes. The watcher hears of the outermost
// deliveries only: an event sent from inside a handler is part of the one being handled.

#include "platform/application.h"

namespace quorvel::bench {

class TEventWatcher {
public:
    virtual ~TEventWatcher() = default;
    virtual void EventStarted(QObject* receiver, QEvent* event) = 0;
    virtual void EventEnded(QObject* receiver, QEvent::Type type) = 0;
};

class TWatchedApplication final : public TApplication {
public:
    using TApplication::TApplication;

    void SetWatcher(TEventWatcher* watcher) { watcher_ = watcher; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!watcher_ || depth_ > 0) return TApplication::notify(receiver, event);
        const QEvent::Type type = event->type(); // the event may be gone after its delivery
        watcher_->EventStarted(receiver, event);
        ++depth_;
        const bool handled = TApplication::notify(receiver, event);
        --depth_;
        if (watcher_) watcher_->EventEnded(receiver, type);
        return handled;
    }

private:
    TEventWatcher* watcher_ = nullptr;
    int depth_ = 0;
};

} // namespace quorvel::bench
