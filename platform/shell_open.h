#pragma once
// The shell's "open" verb: hands a URL to the desktop's own program for it. Callers build the
// URL from parts they fix themselves (a file name, a host, an address), so no text of theirs is
// ever parsed as a command line, and the result is ignored. On Windows the shell is asked
// directly (shell_open_win32.cpp), elsewhere through Qt's desktop services.

#include <QUrl>

#include <functional>

namespace quorvel {

// What the window calls; tests put a recorder in its place.
using TShellOpen = std::function<void(const QUrl& target)>;

void OpenWithDesktop(const QUrl& target);

} // namespace quorvel
