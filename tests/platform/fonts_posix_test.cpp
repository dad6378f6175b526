/*
 * Asks for two older font families and checks which families Qt really matches once the
 * substitutes are registered.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace quorvel {
namespace {

TEST(Fonts, TheOldFamiliesResolveToTheirSubstitutesAtThePixelSizeAsked) {
    RegisterFontSubstitutes();
    const QFont sans = ToolkitFont(QStringLiteral("MS Sans Serif"), 11);
    EXPECT_EQ(sans.pixelSize(), 11);
    // QFontInfo names the font actually matched, so the substitute must be installed;
    // QFont::family() would just repeat the request.
    EXPECT_EQ(QFontInfo(sans).family(), QStringLiteral("Liberation Sans Narrow"));

    const QFont comic = ToolkitFont(QStringLiteral("Comic Sans MS"), 16, true, true);
    EXPECT_EQ(QFontInfo(comic).family(), QStringLiteral("Comic Neue"));
    EXPECT_TRUE(comic.bold());
    EXPECT_TRUE(comic.underline());
}

} // namespace
} // namespace quorvel
