#pragma once
// The old toolkit's font families on this system: RegisterFontSubstitutes, called once at start,
// maps "MS Sans Serif" to Liberation Sans and "Comic Sans MS" to Comic Neue, which keep the
// widths the layout was made for. ToolkitFont sizes in pixels, as the layout does.

#include <QFont>
#include <QString>

namespace quorvel {

void RegisterFontSubstitutes();
QFont ToolkitFont(const QString& family, int pixelSize, bool bold = false, bool underline = false);

} // namespace quorvel
