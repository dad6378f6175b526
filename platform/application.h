#pragma once
// The application object. Its notify is the last net for an exception that escapes an event
// handler not run through RunGuarded: the error is shown in the application's error box (the
// standard critical box unless replaced) and the event counts as not handled.

#include "platform/error_box.h"

#include <QApplication>

namespace quorvel {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    TErrorBox& ErrorBox() { return *box_; }
    // The box must outlive its use; tests put a recorder here.
    void SetErrorBox(TErrorBox& box) { box_ = &box; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    TCriticalMessageBox standardBox_;
    TErrorBox* box_ = &standardBox_;
};

} // namespace quorvel
