#pragma once
// The old toolkit's font families on this system. RegisterFontSubstitutes, called once at start,
// maps them where the system lacks them: on Linux "MS Sans Serif" becomes Liberation Sans Narrow
// and "Comic Sans MS" Comic Neue (fonts_posix.cpp); Windows has both, so there it maps nothing
// (fonts_win32.cpp). The narrow face keeps the widths the layout was made for: at the same pixel
// size the regular face runs about a fifth wider, and words such as "Neighbour" no longer fit
// their 49-pixel label. ToolkitFont sizes in pixels, as the layout does.

#include <QFont>
#include <QString>

namespace quorvel {

void RegisterFontSubstitutes();
QFont ToolkitFont(const QString& family, int pixelSize, bool bold = false, bool underline = false);

} // namespace quorvel
