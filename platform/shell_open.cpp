/*
 * Makes file URLs and opens URLs through Qt.
 */
#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QDir>

namespace quorvel {

// An absolute fileName ignores the current folder.
QUrl FileInCurrentFolder(const QString& fileName) {
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName));
}

void OpenWithDesktop(const QUrl& target) {
    QDesktopServices::openUrl(target);
}

} // namespace quorvel
