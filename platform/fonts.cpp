/*
 * Builds a font sized in pixels, which unlike a point size ignores logical DPI.
 */
#include "platform/fonts.h"

namespace quorvel {

QFont ToolkitFont(const QString& family, int pixelSize, bool bold, bool underline) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace quorvel
