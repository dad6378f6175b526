/*
 * Recognises clicks with an event filter that remembers a left press until the matching release,
 * and runs the handler if that release lies inside the area.
 */
#include "platform/area_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace quorvel {

namespace {

bool LeftButton(const QEvent* mouseEvent) {
    return static_cast<const QMouseEvent*>(mouseEvent)->button() == Qt::LeftButton;
}

class TAreaClick : public QObject {
public:
    TAreaClick(QWidget* area, std::function<void()> handler)
        : QObject(area), area_(area), handler_(std::move(handler)) {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != area_) return false;
        switch (event->type()) {
        // Qt sends a double click in place of the second press, so without this case the second of
        // two quick clicks would be lost.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (LeftButton(event)) pressed_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (LeftButton(event)) {
                // The release comes to the area that had the press, wherever the pointer is.
                const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
                const bool click = pressed_ && area_->rect().contains(at);
                // Cleared before the handler runs, so a press serves one release at most.
                pressed_ = false;
                if (click) handler_();
            }
            break;
        // An area hidden while pressed forgets the press.
        case QEvent::Hide:
            pressed_ = false;
            break;
        default:
            break;
        }
        // Watching only: the area still handles the events itself.
        return false;
    }

private:
    QWidget* area_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

} // namespace

void SetOnAreaClick(QWidget* area, std::function<void()> handler) {
    // The area is the filter's parent and deletes it.
    new TAreaClick(area, std::move(handler));
}

} // namespace quorvel
