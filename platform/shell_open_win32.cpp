#include "platform/shell_open.h"

#include <QDir>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

namespace quorvel {

// The "open" verb of the shell: a file goes by its own path, in the system's separators, to the
// program registered for its kind (the help viewer for a .chm); a web or mail address goes as it
// is. Nothing is passed as parameters, so no part of either is read as a command line.
void OpenWithDesktop(const QUrl& target) {
    const QString what = target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile())
                                              : target.toString(QUrl::FullyEncoded);
    ::ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(what.utf16()), nullptr,
                    nullptr, SW_SHOWNORMAL);
}

} // namespace quorvel
