#pragma once
// A fresh main window for every test, on Qt's offscreen platform: the screen width is the
// test's choice, the error box and the desktop's "open" verb are recorders.

#include "platform/color_box.h"
#include "platform/fonts.h"
#include "platform/paint_box.h"
#include "tests/support/recording_error_box.h"
#include "ui/form1.h"
#include "view/pixel_surface.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace quorvel::testing {

// One way a user reaches a command (a button, a menu item), for tables of test cases.
struct TUserPath {
    const char* Name;
    std::function<void(TForm1&)> Use;
};

inline void PrintTo(const TUserPath& path, std::ostream* os) {
    *os << path.Name;
}

// What the desktop was asked to open, as tables of cases write it: a file of the current folder
// by its bare name (only as a file URL of its absolute path), a link as it stands.
inline QString ShownTarget(const QUrl& target) {
    const QString name = target.fileName();
    return target == QUrl::fromLocalFile(QDir::current().absoluteFilePath(name))
               ? name
               : target.toString();
}

class TFormFixture : public ::testing::Test {
protected:
    // Builds the window (FormCreate runs in its constructor) and shows it.
    TForm1& Open(int screenWidth = 1024) {
        Build(screenWidth);
        Form->show();
        Settle();
        return *Form;
    }

    // Builds the window without showing it, for what happens at the first showing.
    TForm1& Build(int screenWidth = 1024) {
        RegisterFontSubstitutes();
        Form = std::make_unique<TForm1>(
            TFormEnvironment{screenWidth, ErrorBox ? ErrorBox : &Errors,
                             [this](const QUrl& target) { Opened << ShownTarget(target); }});
        return *Form;
    }

    // A choice in a colour box's drop-down list as the user makes it: the selection moves, then
    // the box reports the choice.
    static void ChooseColour(TColorBox* box, TColor colour) {
        const int index = box->findData(QVariant::fromValue(colour));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Lets posted work run: deferred paint events, queued flushes.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // The colour of one pixel of the paint box's image.
    TColor PixelAt(int x, int y) const {
        return ColourOfPixel(Form->PaintBox1->Image().pixel(x, y));
    }

    // The colour at the middle of a cell's fill.
    TColor CellColourOnScreen(int x, int y) const {
        const TRect r = Form->Geometry().CellRect(x, y);
        return PixelAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }

    TRecordingErrorBox Errors;
    TErrorBox* ErrorBox = nullptr; // set before Build to show errors elsewhere than in Errors
    QStringList Opened;
    std::unique_ptr<TForm1> Form;
};

} // namespace quorvel::testing
