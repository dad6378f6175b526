#include "platform/area_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace quorvel {

namespace {

class TAreaClick : public QObject {
public:
    TAreaClick(QWidget* area, std::function<void()> handler)
        : QObject(area), area_(area), handler_(std::move(handler)) {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != area_) return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (mouse->button() == Qt::LeftButton) pressed_ = true;
            break;
        case QEvent::MouseButtonRelease:
            if (mouse->button() == Qt::LeftButton) {
                // The release comes to the area that had the press, wherever the pointer is.
                const bool click = pressed_ && area_->rect().contains(mouse->position().toPoint());
                pressed_ = false;
                if (click) handler_();
            }
            break;
        case QEvent::Hide:
            pressed_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* area_;
    std::function<void()> handler_;
    bool pressed_ = false;
};

} // namespace

void SetOnAreaClick(QWidget* area, std::function<void()> handler) {
    new TAreaClick(area, std::move(handler));
}

} // namespace quorvel
