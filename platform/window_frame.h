#pragma once
// The frame a window manager draws around a top-level window: its borders and title bar. Some
// platforms know it as soon as the native window exists; under X11 it is known only once the
// window manager has taken the shown window, and it is nothing without a window manager.

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

namespace quorvel {

class TWindowFrame : public QObject {
public:
    // Watches `window`, a top-level widget, for as long as both live.
    explicit TWindowFrame(QWidget* window);

    // The frame as the platform knows it now. The native window is created first, so that a
    // platform that can tell the frame before the first showing does.
    QMargins Margins();
    // Sizes the window so that it measures `outer` with the frame as the platform knows it now,
    // and keeps the frame's top-left corner where it is.
    void SetOuterSize(QSize outer);
    // Where the window and its frame are on the screen, as the platform draws them.
    QRect OuterGeometry() const;
    // Runs once the window was moved, resized, shown or exposed with a frame other than the one
    // last told, by Margins() or by an earlier run, after the frame's top-left corner was put
    // back where it was.
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins Current() const;
    void WatchHandle();
    void PlaceFrame();

    QWidget* window_;
    QMargins told_;
    QPoint outerTopLeft_;
    std::function<void()> onChange_;
};

// The frame of `window`, a native window that exists, as the platform draws it: Qt's own on some
// platforms, more than Qt counts on others.
QMargins DrawnFrameMargins(const QWindow& window);

} // namespace quorvel
