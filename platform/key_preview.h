#pragma once
// Key preview: a window that sees every key press once, before Qt hands it to the focused
// control, and then leaves the key to that control unless it took the key for itself. It
// watches the window's native window, where each key arrives exactly once; a filter on the
// widgets would meet the same key again as it travels up from a control that ignored it, after
// a dialog the command opened has taken the focus away. While the menu bar has the keyboard (a
// tap of Alt) or a menu is open, keys belong to the menu and the window does not see them.

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;
class QWindow;

namespace quorvel {

class TKeyPreview : public QObject {
public:
    // Returns true when the window took the key: it then goes no further.
    using THandler = std::function<bool(const QKeyEvent&)>;

    // Lives as long as `window`, which it watches from its first showing on.
    TKeyPreview(QWidget* window, THandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the menu bar or an open menu has the keyboard now.
    bool MenuHasKeyboard() const;
    void TakeFocusBackFromMenuBar();

    QWidget* window_;
    QPointer<QWidget> focusBeforeMenu_;
    QPointer<QWindow> watched_;
    THandler handler_;
};

} // namespace quorvel
