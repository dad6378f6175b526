#pragma once
// The shell's "open" verb: hands a link or a file to the desktop's own program for it. A target
// with a scheme ("http://...", "mailto:...") is a link; anything else names a file in the
// current working directory. No command line is ever built, and the result is ignored.

#include <QString>
#include <QUrl>

#include <functional>

namespace quorvel {

// What the window calls; tests put a recorder in its place.
using TShellOpen = std::function<void(const QString& target)>;

QUrl DesktopUrl(const QString& target);
void OpenWithDesktop(const QString& target);

} // namespace quorvel
