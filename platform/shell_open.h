#pragma once
// The shell's "open" verb: hands a URL to the desktop's own program for it. Callers build the
// URL from parts they fix themselves (a file name, a host, an address), so no text of theirs is
// ever parsed as a command line, and the result is ignored.

#include <QString>
#include <QUrl>

#include <functional>

namespace quorvel {

// What the window calls; tests put a recorder in its place.
using TShellOpen = std::function<void(const QUrl& target)>;

// A file of the current working directory as a file URL of its absolute path: whatever the
// folder's name holds (spaces, quotes, ';', '$', '%') stays part of the path.
QUrl FileInCurrentFolder(const QString& fileName);

void OpenWithDesktop(const QUrl& target);

} // namespace quorvel
