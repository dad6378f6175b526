#pragma once
// The standard error box, and the guard a handler runs in. Whatever calls a handler from a Qt
// signal or event runs it through RunGuarded: an exception must never unwind through Qt's own
// frames, which are built without unwinding tables. TApplication::notify is only the last net.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

namespace quorvel {

class TErrorBox {
public:
    virtual ~TErrorBox() = default;
    virtual void ShowError(const QString& message) = 0;
};

// A modal critical message box titled "Quorvel 2.0" with one OK button.
class TCriticalMessageBox final : public TErrorBox {
public:
    explicit TCriticalMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowError(const QString& message) override;

private:
    QPointer<QWidget> parent_;
};

// Runs `handler`; an exception that escapes it ends it and is shown in `box`: a std::exception
// by its what() (UTF-8), anything else as "Unknown error". Nothing escapes RunGuarded.
template <class F> void RunGuarded(TErrorBox& box, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        box.ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        box.ShowError(QStringLiteral("Unknown error"));
    }
}

} // namespace quorvel
