// Starts the real program on an X display (run under xvfb-run), waits until its window shows
// the board, saves a screenshot of the screen and closes the program again.
// Usage: quorvel-smoke PROGRAM SCREENSHOT.png

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

// The board is silver after start-up, and on a 1024-pixel screen the window sits at the top-left
// corner with the board panel 855 pixels wide; the status bar under the board is not silver.
bool ShowsTheBoard(const QImage& screen) {
    int silver = 0;
    for (int x = 20; x < 800; x += 20)
        for (int y = 60; y < 600; y += 20)
            silver += screen.pixelColor(x, y) == QColor(192, 192, 192);
    return silver > 39 * 27 * 9 / 10;
}

// The window's outer size is 1024 x 740, frame and title bar included: its last row is 739 and
// the bare screen (black under Xvfb) shows from row 740 down.
bool EndsAtRow740(const QImage& screen) {
    for (int x = 100; x < 1000; x += 100) {
        if (screen.pixelColor(x, 739) == Qt::black) return false;
        for (int y = 740; y < 768; ++y)
            if (screen.pixelColor(x, y) != Qt::black) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvel-smoke PROGRAM SCREENSHOT.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->size() != QSize(1024, 768)) {
        std::fprintf(stderr, "expected a 1024x768 screen, got %dx%d\n", screen->size().width(),
                     screen->size().height());
        return 1;
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    QImage shot;
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    while (!shown && clock.elapsed() < 20000 && program.state() == QProcess::Running) {
        QThread::msleep(250);
        shot = screen->grabWindow(0).toImage();
        shown = ShowsTheBoard(shot);
    }
    QThread::msleep(300); // let the last paints of the start-up land
    shot = screen->grabWindow(0).toImage();
    const bool stillRunning = program.state() == QProcess::Running;
    // The program asks for on-time wake-ups of its timers once, at start.
    QFile slack(QStringLiteral("/proc/%1/timerslack_ns").arg(program.processId()));
    const bool onTime = !slack.open(QIODevice::ReadOnly) || slack.readAll().trimmed() == "1";
    program.terminate();
    program.waitForFinished(5000);

    if (!stillRunning) {
        std::fprintf(stderr, "the program ended on its own\n");
        return 1;
    }
    if (!onTime) {
        std::fprintf(stderr, "the program keeps the default timer slack\n");
        return 1;
    }
    if (!shown) {
        std::fprintf(stderr, "the board never showed\n");
        shot.save(QString::fromLocal8Bit(argv[2]));
        return 1;
    }
    if (!EndsAtRow740(shot)) {
        std::fprintf(stderr, "the window does not end at row 740 of the screen\n");
        shot.save(QString::fromLocal8Bit(argv[2]));
        return 1;
    }
    if (!shot.copy(0, 0, 1024, 740).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
