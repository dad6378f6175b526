#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QDir>

namespace quorvel {

QUrl DesktopUrl(const QString& target) {
    const QUrl url(target);
    // A one-letter scheme is a drive letter ("C:\help.chm"), not a link.
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

void OpenWithDesktop(const QString& target) {
    QDesktopServices::openUrl(DesktopUrl(target));
}

} // namespace quorvel
