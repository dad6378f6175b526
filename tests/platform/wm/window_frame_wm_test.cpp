// A window manager that starts after the window is shown, as one that is restarted does: openbox
// takes the mapped window where it is and frames it. The frame's corner goes back where it was
// asked for, also once openbox has gone and come again. Runs on an X server of its own, where
// no window manager runs until the test starts openbox.
#include "platform/window_frame.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>

// Places and sizes that read in a failure.
static void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ", " << p.y() << ')';
}
static void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}

namespace quorvel {
namespace {

// openbox runs its start-up command once it has taken the screen; windows mapped before that
// can be lost, but this test's window is mapped already.
class TOpenbox {
public:
    TOpenbox() {
        process_.start(QStringLiteral("openbox"),
                       {QStringLiteral("--startup"),
                        QStringLiteral("touch '%1'").arg(dir_.filePath(QStringLiteral("up")))});
    }
    ~TOpenbox() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    bool WaitUntilUp() {
        return QTest::qWaitFor([&] { return QFileInfo::exists(dir_.filePath("up")); }, 20000);
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
};

// The frame's place and size once they stayed the same for half a second: a window manager
// moves and sizes a window it takes in several steps. The native window's frame geometry, which
// asks for the frame each time; the widget's can keep a frame from before.
QRect SettledFrame(const QWidget& window) {
    const QWindow& handle = *window.windowHandle();
    QRect last = handle.frameGeometry();
    QElapsedTimer still;
    still.start();
    QElapsedTimer clock;
    clock.start();
    while (still.elapsed() < 500 && clock.elapsed() < 10000) {
        QTest::qWait(20);
        if (handle.frameGeometry() != last) {
            last = handle.frameGeometry();
            still.restart();
        }
    }
    return last;
}

TEST(WindowFrameUnderOpenbox, TheFramesCornerStaysWhereAskedWhenOpenboxComesLateOrAgain) {
    const QPoint corner(40, 30);
    const QSize outer(400, 300);
    // A window that keeps its client size, and one that keeps its outer size as the main
    // window does, sizing its client area again for each new frame.
    for (const bool keepsOuterSize : {false, true}) {
        SCOPED_TRACE(keepsOuterSize ? "outer size kept" : "client size kept");
        QWidget window;
        TWindowFrame frame(&window);
        window.move(corner);
        frame.SetOuterSize(outer);
        if (keepsOuterSize) frame.SetOnChange([&] { frame.SetOuterSize(outer); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(SettledFrame(window), QRect(corner, outer)) << "no window manager yet";

        for (const char* start : {"first start", "second start"}) {
            SCOPED_TRACE(start);
            {
                TOpenbox openbox;
                ASSERT_TRUE(openbox.WaitUntilUp());
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return window.windowHandle()->frameMargins() != QMargins(); }, 10000));
                const QRect framed = SettledFrame(window);
                EXPECT_EQ(framed.topLeft(), corner);
                if (keepsOuterSize) {
                    EXPECT_EQ(framed.size(), outer);
                }
            }
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window.windowHandle()->frameMargins() == QMargins(); }, 10000));
            const QRect bare = SettledFrame(window);
            EXPECT_EQ(bare.topLeft(), corner) << "openbox gone";
            if (keepsOuterSize) {
                EXPECT_EQ(bare.size(), outer);
            }
        }
    }
}

} // namespace
} // namespace quorvel
