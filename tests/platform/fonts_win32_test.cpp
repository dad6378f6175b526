#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace quorvel {
namespace {

// Windows has the families the layout names: they are used as they are, at the size asked.
TEST(Fonts, TheOldFamiliesAreTheSystemsOwn) {
    RegisterFontSubstitutes();
    QStringList missing;
    for (const QString& family :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Comic Sans MS")}) {
        SCOPED_TRACE(family.toStdString());
        EXPECT_TRUE(QFont::substitutes(family).isEmpty()) << "no substitute is put in its place";
        const QFont font = ToolkitFont(family, 16, true, true);
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
        if (QFontDatabase::hasFamily(family))
            EXPECT_EQ(QFontInfo(font).family(), family);
        else
            missing << family;
    }
    // Windows installs both with the system; Wine's own fonts give Qt neither (its "MS Sans
    // Serif" is a bitmap font, which Qt does not list), so under Wine only the rest is checked.
    if (!missing.isEmpty())
        GTEST_SKIP() << "Qt finds no " << missing.join(", ").toStdString()
                     << " on this system (Wine); the resolved family was not checked";
}

} // namespace
} // namespace quorvel
