#pragma once
// Holds a window's flushes to the screen to at most one per refresh of its screen; a user cannot
// see more. Handlers still paint at once: into the board's image, into the statistics boxes'
// texts. What is held is Qt's update request for the window, the one that repaints every dirty
// widget of the window into its backing store and flushes that to the screen: it goes through at
// once when the last flush is a frame or more ago, otherwise it waits for the frame. Since one
// request repaints all of the window's dirty widgets together, between two events, what reaches
// the screen is always the board and its boxes as one handler left them.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace quorvel {

class TFlushPacer : public QObject {
public:
    // Paces `window`, a top-level widget, for as long as the pacer lives.
    explicit TFlushPacer(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double FrameMilliseconds() const;
    void SendHeldRequest();

    QWidget* window_;
    QElapsedTimer sinceFlush_;
    QTimer frameDue_;
    bool sending_ = false;
};

} // namespace quorvel
