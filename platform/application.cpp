/*
 * Delivers events inside RunGuarded; `handled` stays false when an exception cuts the delivery
 * short.
 */
#include "platform/application.h"

namespace quorvel {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded(*box_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace quorvel
