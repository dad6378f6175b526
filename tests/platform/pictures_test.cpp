/*
 * Makes each picture in a table and checks, pixel by pixel at each of its sizes, that it offers
 * that size itself and has enough drawn on it. The program icon must also keep to the basic
 * colours, which IsBasicColour() looks up in the table of named colours.
 */
#include "core/colour.h"
#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <array>
#include <set>

namespace quorvel {
namespace {

struct TPictureCase {
    const char* Name;
    QIcon (*Make)();
    std::array<int, 2> Sizes = {16, 20}; // drawn for these, not scaled to them
    bool BasicColoursOnly = false;
};

// A fully transparent pixel passes whatever its colour bits, since none of them show. A partly
// transparent one fails, as it would blend with the background into some other colour.
bool IsBasicColour(QRgb pixel) {
    if (qAlpha(pixel) == 0) return true;
    if (qAlpha(pixel) != 255) return false;
    for (int i = 0; i < 16; ++i) { // the sixteen basic colours lead the named ones
        const TColor c = NamedColours[i].Value;
        if (qRed(pixel) == RedOf(c) && qGreen(pixel) == GreenOf(c) && qBlue(pixel) == BlueOf(c)) {
            return true;
        }
    }
    return false;
}

TEST(Pictures, EveryPictureIsDrawnForItsSizesAndShowsSomething) {
    const TPictureCase cases[] = {
        {"open folder", OpenFolderPicture},
        {"floppy disk", FloppyDiskPicture},
        {"empty square", EmptySquarePicture},
        {"grid", GridPicture},
        {"start", StartPicture},
        {"stop", StopPicture},
        {"step", StepPicture},
        {"question mark", QuestionMarkPicture},
        {"exit", ExitPicture},
        {"chequerboard", ChequerboardPicture},
        {"globe", GlobePicture},
        {"United Kingdom", FlagOfUnitedKingdomPicture},
        {"Russia", FlagOfRussiaPicture},
        {"Ukraine", FlagOfUkrainePicture},
        {"clock", ClockPicture},
        {"default", DefaultPicture},
        {"contents", ContentsPicture},
        {"about", AboutPicture},
        {"program icon", ProgramIcon, {{16, 32}}, true},
    };
    for (const TPictureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QIcon icon = c.Make();
        ASSERT_FALSE(icon.isNull());
        for (int size : c.Sizes) {
            SCOPED_TRACE(size);
            // QIcon scales a larger picture down for a size it lacks, so the pixmap's size alone
            // would not prove that the picture was drawn for it.
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
            const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(size, size));

            // Transparent counts as a colour here, so a shape of one colour on a clear background
            // reaches the two required.
            std::set<QRgb> colours;
            int opaque = 0;
            bool basicOnly = true;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    colours.insert(pixel);
                    opaque += qAlpha(pixel) == 255;
                    // Once false it stays false, so one wrong pixel decides the whole picture.
                    basicOnly = basicOnly && IsBasicColour(pixel);
                }
            }
            EXPECT_GE(colours.size(), 2u) << "a picture of one colour shows nothing";
            // Integer division: size 16 gives 256 / 10 = 25, so at least 26 opaque pixels are
            // needed; size 32 needs 103.
            EXPECT_GT(opaque, size * size / 10) << "hardly anything drawn";
            if (c.BasicColoursOnly) {
                EXPECT_TRUE(basicOnly) << "a colour beyond the basic 16";
            }
        }
    }
}

} // namespace
} // namespace quorvel
