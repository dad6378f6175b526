#pragma once
// The program's application object with a watcher on every event it delivers, so that a
// benchmark can see where the event loop's time goes. The watcher hears of every delivery, also
// of events sent from inside a handler, with how deep they are: 0 for what the loop delivers.

#include "platform/application.h"

namespace quorvel::bench {

class TEventWatcher {
public:
    virtual ~TEventWatcher() = default;
    virtual void EventStarted(QObject* receiver, QEvent* event, int depth) = 0;
    virtual void EventEnded(QObject* receiver, QEvent::Type type, int depth) = 0;
};

class TWatchedApplication final : public TApplication {
public:
    using TApplication::TApplication;

    void SetWatcher(TEventWatcher* watcher) { watcher_ = watcher; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!watcher_) return TApplication::notify(receiver, event);
        const QEvent::Type type = event->type(); // the event may be gone after its delivery
        const int depth = depth_++;
        watcher_->EventStarted(receiver, event, depth);
        const bool handled = TApplication::notify(receiver, event);
        depth_ = depth;
        if (watcher_) watcher_->EventEnded(receiver, type, depth);
        return handled;
    }

private:
    TEventWatcher* watcher_ = nullptr;
    int depth_ = 0;
};

} // namespace quorvel::bench
