#pragma once
// The board's drawing surface. It fills its panel's client area and owns an RGB32 image of its
// own size: callers paint into Image() at once and Flush() what they touched; paintEvent only
// copies the image to the screen. The paint event of the old toolkit runs once after the current
// handler returns and while the window is on the screen, however often it was requested: fill
// with the panel's colour, run the OnPaint handler, show the whole image. It is requested by
// RequestPaintEvent and whenever the platform asks for the picture again: each showing (the
// first, again after hiding, after a restore from minimised), each expose of the window that
// reaches the box, a resize and a change of the panel's colour. The paint that follows a Flush
// only copies.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMenu;
class QWindow;

namespace quorvel {

class TPanel;

struct TMouseEvent {
    int X, Y;               // paint-box pixels; outside the box while a drag goes beyond it
    Qt::MouseButton Button; // the button pressed; Qt::NoButton for a move
    bool LeftDown, RightDown, MiddleDown; // buttons held at the event, the pressed one included
    bool ShiftKey, CtrlKey, AltKey;
};

class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(TPanel* panel);

    QImage& Image() { return image_; }
    void Flush(const QRect& touched) { update(touched); }

    void SetOnPaint(std::function<void()> handler) { onPaint_ = std::move(handler); }
    void RequestPaintEvent();

    using TMouseHandler = std::function<void(const TMouseEvent&)>;
    void SetOnMouseDown(TMouseHandler handler) { onMouseDown_ = std::move(handler); }
    void SetOnMouseMove(TMouseHandler handler) { onMouseMove_ = std::move(handler); }
    // Opens on a right click, after the press has reached the mouse-down handler.
    void SetPopupMenu(QMenu* menu);

signals:
    // The image was replaced by one of the new size; pointers into the old one are stale.
    void imageReallocated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void RunPaintEvent();

    TPanel* panel_;
    QImage image_;
    bool paintEventPending_ = false; // the picture is lost and waits for its paint event
    bool runPosted_ = false;
    QPointer<QWindow> window_; // the native window the box lies in, watched for exposes
    std::function<void()> onPaint_;
    TMouseHandler onMouseDown_;
    TMouseHandler onMouseMove_;
    QPointer<QMenu> popupMenu_;
};

} // namespace quorvel
