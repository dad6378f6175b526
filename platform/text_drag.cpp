#include "platform/text_drag.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// The control starts a drag only from a press inside its selection; with the selection gone the
// press places the cursor there and a move selects from it, as a drag-free control does.
class TNoTextDrag : public QObject {
public:
    explicit TNoTextDrag(QPlainTextEdit* text) : QObject(text), text_(text) {
        text->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* press = static_cast<const QMouseEvent*>(event);
        // Shift and a press extend the selection; there is nothing to drag then.
        if (press->button() != Qt::LeftButton || press->modifiers().testFlag(Qt::ShiftModifier))
            return false;
        QTextCursor cursor = text_->textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            text_->setTextCursor(cursor);
        }
        return false;
    }

private:
    QPlainTextEdit* text_;
};

} // namespace

void SwitchOffTextDrag(QPlainTextEdit* text) {
    text->setAcceptDrops(false);
    new TNoTextDrag(text);
}

} // namespace quorvel
