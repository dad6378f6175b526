#include "platform/fonts.h"
#include "tests/support/recording_error_box.h"
#include "ui/form2.h"
#include "ui/form3.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

const QColor Navy(0, 0, 128);
const QColor Blue(0, 0, 255);

// Reads the colour from the label's palette, so a colour changed by other means, such as a style
// sheet, would not show here.
QColor FontColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// What is expected of one box. The table below fills the fields by position, so a field added or
// moved here has to be added or moved in both rows.
struct TBoxCase {
    const char* Name;
    std::function<std::unique_ptr<TAboutBox>(TShellOpen, TErrorBox&)> Make;
    const char* Caption;
    QPoint Position;
    QSize ClientSize;
    QRect Panel;
    QPoint Label1Box; // the 95-pixel box the title is centred on
    // These stand in the order of their places down the panel, not of their numbers. They share
    // one type, so swapping two values in a row would still compile.
    QPoint Label2, Label6, Label4, Label3, Label5;
    QRect Button;
    const char* SiteHint;
    const char* MailHint;
    // The labels in the order the box makes them, which is their order on the panel.
    std::array<QLabel * TAboutBox::*, 6> PanelLabels;
};

// GoogleTest finds this by its name and prints the case as its Name; otherwise it would dump the
// bytes of the structure.
void PrintTo(const TBoxCase& c, std::ostream* os) {
    *os << c.Name;
}

const TBoxCase BoxCases[] = {
    {"TForm2",
     [](TShellOpen open, TErrorBox& errors) {
         return std::make_unique<TForm2>(std::move(open), errors);
     },
     "About Quorvel",
     {113, 86},
     {233, 217},
     {8, 8, 217, 169},
     {59, 9},
     {48, 48},
     {50, 72},
     {40, 96},
     {49, 120},
     {62, 144},
     {80, 184, 75, 25},
     "",
     "",
     {&TAboutBox::Label1, &TAboutBox::Label2, &TAboutBox::Label3, &TAboutBox::Label5,
      &TAboutBox::Label6, &TAboutBox::Label4}},
    {"TForm3",
     [](TShellOpen open, TErrorBox& errors) {
         return std::make_unique<TForm3>(std::move(open), errors);
     },
     "Про програму Quorvel",
     {142, 106},
     {250, 216},
     {8, 8, 233, 169},
     {75, 9},
     {54, 48},
     {58, 72},
     {48, 96},
     {52, 124},
     {70, 141},
     {88, 184, 75, 25},
     "Тут можна взяти оновлені версії програми, і взагалі побачити багато цікавого...",
     "Надсилайте сюди Ваші побажання та пропозиції",
     {&TAboutBox::Label1, &TAboutBox::Label2, &TAboutBox::Label4, &TAboutBox::Label3,
      &TAboutBox::Label6, &TAboutBox::Label5}},
};

// Starts each test with a shown box whose link targets land in Opened and whose errors land in
// Errors.
class AboutBoxTest : public ::testing::TestWithParam<TBoxCase> {
protected:
    // Runs once before the first box is made, so that the boxes' fonts are resolved with the
    // substitutes in place.
    static void SetUpTestSuite() { RegisterFontSubstitutes(); }

    void SetUp() override {
        Show([this](const QUrl& target) { Opened.push_back(target.toString()); });
    }

    // A test may call this again to swap the box for one with another opener. The assignment
    // destroys the earlier box, so pointers to its labels must not be kept across the call.
    void Show(TShellOpen shellOpen) {
        Box = GetParam().Make(std::move(shellOpen), Errors);
        Box->show();
        // An ASSERT leaves only this function: a test whose window never appeared still goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Box.get()));
    }

    std::vector<QString> Opened;
    testing::TRecordingErrorBox Errors;
    // Declared last and so destroyed first, while the records that its opener and error box refer
    // to still exist.
    std::unique_ptr<TAboutBox> Box;
};

TEST_P(AboutBoxTest, FrameAndPlaces) {
    const TBoxCase& c = GetParam();
    EXPECT_EQ(Box->windowTitle(), QString::fromUtf8(c.Caption));
    // pos() is the corner of the window with its frame, while geometry() leaves the frame out, so
    // the size compared next is that of the client area.
    EXPECT_EQ(Box->pos(), c.Position);
    EXPECT_EQ(Box->geometry().size(), c.ClientSize);
    // Equal minimum and maximum sizes keep the user from resizing the box.
    EXPECT_EQ(Box->minimumSize(), c.ClientSize);
    EXPECT_EQ(Box->maximumSize(), c.ClientSize);
    // The hint is two bits, minimise and maximise, so this fails if either button is there.
    EXPECT_FALSE(Box->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(Box->windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(Box->Panel1->geometry(), c.Panel);
    EXPECT_EQ(Box->Button1->geometry(), c.Button);
    EXPECT_EQ(Box->Button1->parentWidget(), Box.get());
    EXPECT_EQ(Box->Button1->text(), "OK");

    const std::pair<QLabel*, QPoint> placed[] = {{Box->Label2, c.Label2},
                                                 {Box->Label6, c.Label6},
                                                 {Box->Label4, c.Label4},
                                                 {Box->Label3, c.Label3},
                                                 {Box->Label5, c.Label5}};
    for (const auto& [label, topLeft] : placed) {
        // pos() counts from the parent, so the places in the table hold only for labels that lie
        // directly on the panel.
        EXPECT_EQ(label->parentWidget(), Box->Panel1) << label->text().toStdString();
        EXPECT_EQ(label->pos(), topLeft) << label->text().toStdString();
    }
    // The title is centred on its designed box, whatever width the font gives it.
    const QRect title = Box->Label1->geometry();
    EXPECT_EQ(title.top(), c.Label1Box.y());
    // Compares doubled centres to stay in whole numbers. For a box at 59 the doubled centre is 2 *
    // 59 + 95 = 213; a title 80 wide placed at 66 gives 212. The difference of 1 is allowed
    // because an even width cannot be centred exactly in an odd one.
    EXPECT_LE(std::abs(2 * title.left() + title.width() - (2 * c.Label1Box.x() + 95)), 1);
    EXPECT_EQ(Box->Label1->text(), "Quorvel 2.0");
    EXPECT_EQ(Box->Label5->text(), "FREEWARE");
}

// The order the controls are made in is their order among their siblings: the panel's labels
// from the bottom of the stack up, and the panel before the OK button in the box.
TEST_P(AboutBoxTest, ControlsComeInTheOrderTheBoxMakesThem) {
    QList<QObject*> labels;
    for (QLabel* TAboutBox::*label : GetParam().PanelLabels) labels << Box.get()->*label;
    // Comparing the whole list also shows that the panel has no other children.
    EXPECT_EQ(Box->Panel1->children(), labels);
    EXPECT_EQ(Box->children().indexOf(Box->Panel1), 0);
    EXPECT_EQ(Box->children().indexOf(Box->Button1), 1);
}

TEST_P(AboutBoxTest, TextsFitThePanelWithoutOverlapping) {
    const QLabel* labels[] = {Box->Label1, Box->Label2, Box->Label6,
                              Box->Label4, Box->Label3, Box->Label5};
    // The frame of the panel is left out, so a label that touches it fails. This rectangle and the
    // labels' geometry are both in the panel's coordinates.
    const QRect inside = Box->Panel1->contentsRect();
    for (const QLabel* label : labels) {
        const QString text = label->text();
        const QRect place = label->geometry();
        EXPECT_TRUE(inside.contains(place))
            << text.toStdString() << " in " << QFontInfo(label->font()).family().toStdString()
            << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
            << place.height() << " leaves the panel's " << inside.width() << "x" << inside.height();
        // A label sized to its text shows all of it.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
        for (const QLabel* other : labels) {
            if (other == label) continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << text.toStdString() << " / " << other->text().toStdString();
        }
    }
}

TEST_P(AboutBoxTest, FontsAndLinkLook) {
    // pixelSize() is -1 for a font set in points, so these checks also require sizes given in
    // pixels.
    EXPECT_EQ(Box->font().pixelSize(), 11);
    EXPECT_EQ(Box->Label1->font().pixelSize(), 24);
    EXPECT_TRUE(Box->Label1->font().bold());
    EXPECT_EQ(Box->Label5->font().pixelSize(), 16);
    EXPECT_TRUE(Box->Label5->font().bold());
    EXPECT_EQ(FontColour(Box->Label5), Navy);
    for (const QLabel* link : {Box->Label6, Box->Label4}) {
        EXPECT_EQ(link->font().pixelSize(), 13);
        EXPECT_TRUE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(FontColour(link), Navy);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_P(AboutBoxTest, OnlyTheUkrainianBoxShowsHints) {
    // For TForm2 the expected hint is empty, which is a widget without a tool tip.
    EXPECT_EQ(Box->Label6->toolTip(), QString::fromUtf8(GetParam().SiteHint));
    EXPECT_EQ(Box->Label4->toolTip(), QString::fromUtf8(GetParam().MailHint));
}

TEST_P(AboutBoxTest, LinkClicksHandTheirTargetsToTheShell) {
    QTest::mouseClick(Box->Label6, Qt::LeftButton);
    QTest::mouseClick(Box->Label4, Qt::LeftButton);
    // Comparing the whole vector checks the order too, and that one click opens one target.
    EXPECT_EQ(Opened, (std::vector<QString>{"http://quorvel.example.org/quorvel.html",
                                            "mailto:info@quorvel.example.org"}));
    EXPECT_TRUE(Box->isVisible());
}

TEST_P(AboutBoxTest, AnErrorInALinkClickShowsInTheErrorBoxAndTheBoxStaysOpen) {
    // The opener throws the target as its message, so the recorded errors tell which link was
    // clicked.
    Show([](const QUrl& target) { throw std::runtime_error(target.toString().toStdString()); });
    QTest::mouseClick(Box->Label6, Qt::LeftButton);
    QTest::mouseClick(Box->Label4, Qt::LeftButton);
    EXPECT_EQ(Errors.Messages, (QStringList{"http://quorvel.example.org/quorvel.html",
                                            "mailto:info@quorvel.example.org"}));
    EXPECT_TRUE(Box->isVisible());
}

TEST_P(AboutBoxTest, PressOnALinkReleasedElsewhereOpensNothing) {
    QTest::mousePress(Box->Label6, Qt::LeftButton);
    // The point is relative to the label, so it lies 5 pixels outside its top left corner.
    QTest::mouseRelease(Box->Label6, Qt::LeftButton, {}, QPoint(-5, -5));
    // A right click on the other link must open nothing either.
    QTest::mouseClick(Box->Label4, Qt::RightButton);
    EXPECT_TRUE(Opened.empty());
}

TEST_P(AboutBoxTest, LinkTargetsAreCutTo255Characters) {
    // A host name of labels within the 63 characters a URL allows each of them.
    const QString host = (QString(60, u'a') + u'.').repeated(5);
    Box->Label6->setText(host);
    Box->Label4->setText(QString(300, u'b'));
    // The handlers are called directly, without a mouse event, and build their targets from the
    // texts just set.
    Box->Label6Click();
    Box->Label4Click();
    ASSERT_EQ(Opened.size(), 2u);
    // Both prefixes are 7 characters long, which leaves 255 - 7 = 248 for the text. For the host
    // that is four whole labels of 61 with their dots, 244, and 4 more letters.
    EXPECT_EQ(Opened[0], "http://" + host.left(248));
    EXPECT_EQ(Opened[1], "mailto:" + QString(248, u'b'));
}

TEST_P(AboutBoxTest, LinksTurnBlueUnderThePointerAndNavyOverThePanel) {
    // Without a position the move goes to the middle of the widget.
    QTest::mouseMove(Box->Label6);
    EXPECT_EQ(FontColour(Box->Label6), Blue);
    EXPECT_EQ(FontColour(Box->Label4), Navy);

    QTest::mouseMove(Box->Label4);
    // Leaving a link does not turn it back: the first one stays blue while the pointer is on the
    // second.
    EXPECT_EQ(FontColour(Box->Label6), Blue);
    EXPECT_EQ(FontColour(Box->Label4), Blue);

    // Neither the other labels, the button nor the form's free area count as the panel.
    for (QWidget* w : {static_cast<QWidget*>(Box->Label1), static_cast<QWidget*>(Box->Label5),
                       static_cast<QWidget*>(Box->Button1)})
        QTest::mouseMove(w);
    // Left of the panel, which begins at x 8, and below it, since it ends at y 177 in both boxes;
    // the button begins further right.
    QTest::mouseMove(Box.get(), QPoint(3, 200));
    EXPECT_EQ(FontColour(Box->Label6), Blue);
    EXPECT_EQ(FontColour(Box->Label4), Blue);

    // In the panel's coordinates this is left of all the labels, so the panel itself gets the
    // move. One move turns both links back.
    QTest::mouseMove(Box->Panel1, QPoint(4, 160));
    EXPECT_EQ(FontColour(Box->Label6), Navy);
    EXPECT_EQ(FontColour(Box->Label4), Navy);
}

TEST_P(AboutBoxTest, OkEndsTheModalDisplayAndTheBoxReopensAsItWas) {
    QTest::mouseMove(Box->Label6);
    // SetUp has shown the box without exec(), so it is hidden first for exec() to show it as a
    // modal one.
    Box->hide();
    // exec() blocks until the box is closed, so the click is queued beforehand and delivered by
    // the event loop that exec() runs.
    QTimer::singleShot(0, Box.get(), [this] { QTest::mouseClick(Box->Button1, Qt::LeftButton); });
    Box->exec();
    EXPECT_FALSE(Box->isVisible());

    Box->show();
    // Neither closing nor showing the box resets the colours: the link that was blue before is
    // still blue.
    EXPECT_EQ(FontColour(Box->Label6), Blue);
    EXPECT_EQ(FontColour(Box->Label4), Navy);
}

// Names each instance after its box, so that a failure reads as TForm2 or TForm3 and not as an
// index. GoogleTest accepts only letters, digits and underscores here, which Name has to keep to.
INSTANTIATE_TEST_SUITE_P(Boxes, AboutBoxTest, ::testing::ValuesIn(BoxCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvel
