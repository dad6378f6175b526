#pragma once
// Where Help > Contents and F1 find the help file, Quorvel.chm. The folder the program was
// started in comes first, as it always has. When that folder holds none, the installed one is
// opened: beside the program (a Windows folder holds Quorvel.exe and Quorvel.chm side by side),
// or in share/quorvel of the program's prefix (bin/quorvel, share/quorvel/Quorvel.chm). Both are
// found from the program's own folder, so a prefix or a folder moved elsewhere works the same.

#include <QString>
#include <QUrl>

namespace quorvel {

// The help file as a file URL of its absolute path. When no candidate holds it, the current
// folder's file is named all the same, and the desktop tells the user it is missing. An empty
// programFolder (no installation known) leaves the current folder alone.
QUrl HelpFileUrl(const QString& currentFolder, const QString& programFolder);

} // namespace quorvel
