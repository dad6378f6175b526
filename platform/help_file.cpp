/*
 * Tries candidate paths in order and returns the first that is a file, so a folder of that name is
 * passed over.
 */
#include "platform/help_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace quorvel {

QUrl HelpFileUrl(const QString& currentFolder, const QString& programFolder) {
    const QString name = QStringLiteral("Quorvel.chm");
    const QString inCurrentFolder = QDir(currentFolder).absoluteFilePath(name);
    QStringList candidates{inCurrentFolder};
    // QDir would read an empty path as the working directory.
    if (!programFolder.isEmpty()) {
        const QDir program(programFolder);
        // From /opt/q/bin the second becomes /opt/q/share/quorvel/Quorvel.chm once cleaned.
        candidates << program.absoluteFilePath(name)
                   << program.absoluteFilePath(QStringLiteral("../share/quorvel/") + name);
    }
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return QUrl::fromLocalFile(QDir::cleanPath(candidate));
    return QUrl::fromLocalFile(inCurrentFolder);
}

} // namespace quorvel
