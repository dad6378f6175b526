#pragma once
// The mouse on the board as the window system delivers it: every event enters through the
// window, so Qt's own routing decides who gets it (the paint box's grab during a drag, the
// pop-up menu on a right press, a double click from two quick presses).

#include <QTest>

#include "platform/paint_box.h"

#include <QWindow>

namespace quorvel::testing {

class TBoardPointer {
public:
    explicit TBoardPointer(TPaintBox* box) : Box(box) {}

    // Positions are paint-box pixels and may lie anywhere, also far outside the window.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        Send(QTest::MousePress, at, button, keys);
    }
    void Move(QPoint at, Qt::KeyboardModifiers keys = {}) {
        Send(QTest::MouseMove, at, Qt::NoButton, keys);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QTest::MouseRelease, at, button, {});
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QTest::MouseClick, at, button, {});
    }
    void DoubleClick(QPoint at) { Send(QTest::MouseDClick, at, Qt::LeftButton, {}); }

private:
    void Send(QTest::MouseAction action, QPoint at, Qt::MouseButton button,
              Qt::KeyboardModifiers keys) {
        // QTest takes a null window position for "the middle of the window". The paint box lies
        // inside the panel's bevels and below the menu bar, so only a position above and left of
        // it, at minus its offset in the window, maps there.
        const QPoint inWindow = Box->mapTo(Box->window(), at);
        Q_ASSERT(!inWindow.isNull());
        const TQuietOutsideWindow quiet;
        QTest::mouseEvent(action, Box->window()->windowHandle(), button, keys, inWindow);
    }

    // QTest warns about every event past the window's right or bottom edge; here they are meant.
    class TQuietOutsideWindow {
    public:
        TQuietOutsideWindow() { Previous = qInstallMessageHandler(&Filter); }
        ~TQuietOutsideWindow() { qInstallMessageHandler(Previous); }

    private:
        static void Filter(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
            if (type != QtWarningMsg || !message.contains(QLatin1String("outside target window")))
                Previous(type, context, message);
        }
        static inline QtMessageHandler Previous = nullptr;
    };

    TPaintBox* Box;
};

} // namespace quorvel::testing
