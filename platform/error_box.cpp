/*
 * Shows the message modally, over no parent once the parent is destroyed.
 */
#include "platform/error_box.h"

#include <QMessageBox>

namespace quorvel {

void TCriticalMessageBox::ShowError(const QString& message) {
    QMessageBox::critical(parent_, QStringLiteral("Quorvel 2.0"), message);
}

} // namespace quorvel
