/*
 * Opens a URL through Qt's desktop services, dropping the success result.
 */
#include "platform/shell_open.h"

#include <QDesktopServices>

namespace quorvel {

void OpenWithDesktop(const QUrl& target) {
    QDesktopServices::openUrl(target);
}

} // namespace quorvel
