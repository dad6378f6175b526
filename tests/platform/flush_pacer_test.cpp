#include "platform/flush_pacer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <vector>

namespace quorvel {
namespace {

// A child that remembers the value it showed at each of its paints, as the statistics boxes and
// the board show the state of the moment.
class TShownValue : public QWidget {
public:
    using QWidget::QWidget;
    int Value = 0;
    std::vector<int> Shown;

protected:
    void paintEvent(QPaintEvent*) override { Shown.push_back(Value); }
};

class FlushPacerTest : public ::testing::Test {
protected:
    FlushPacerTest() : pacer(&window), board(&window), boxes(&window) {
        window.resize(120, 80);
        board.setGeometry(0, 0, 60, 80);
        boxes.setGeometry(60, 0, 60, 80);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        board.Shown.clear();
        boxes.Shown.clear();
    }

    // A run: a new state every millisecond for `ms`, each shown in both widgets at once.
    void Run(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            ++board.Value;
            ++boxes.Value;
            board.update();
            boxes.update();
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }

    QWidget window;
    TFlushPacer pacer;
    TShownValue board, boxes;
};

TEST_F(FlushPacerTest, ARunReachesTheScreenAtMostOncePerFrameAndKeepsReachingIt) {
    Run(200); // twelve frames at 60 Hz
    const auto flushes = board.Shown.size();
    EXPECT_LE(flushes, 200 / 16 + 2u) << "more flushes than frames";
    EXPECT_GE(flushes, 3u) << "a continuous run must not hold its flushes back for good";
    EXPECT_EQ(board.Shown, boxes.Shown) << "the two widgets flushed apart";

    QTest::qWait(50); // the last state, held for its frame, still comes
    ASSERT_FALSE(board.Shown.empty());
    EXPECT_EQ(board.Shown.back(), board.Value);
    EXPECT_EQ(boxes.Shown.back(), boxes.Value);
}

TEST_F(FlushPacerTest, AChangeAfterAQuietFrameIsShownAtOnce) {
    QTest::qWait(40);
    board.Value = 7;
    board.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(board.Shown, std::vector<int>{7});
}

} // namespace
} // namespace quorvel
