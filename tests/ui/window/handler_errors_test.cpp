// An error that escapes a handler ends that handler and shows in the standard error box; the
// window goes on working, a run included.

#include "tests/support/form_fixture.h"

#include "platform/button.h"
#include "platform/file_dialog.h"
#include "platform/menu_item.h"
#include "platform/speed_button.h"
#include "platform/timer.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace quorvel::testing {
namespace {

// Two ways to save, a button click and a menu action, feed one parameterized test. The save dialog
// answers with a path in a folder that does not exist, so the save fails while the run is on. The
// test then reads the recorded messages, the run's caption and timer, and one further step.
const TUserPath SavePaths[] = {
    {"SpeedButton2", [](TForm1& f) { QTest::mouseClick(f.SpeedButton2, Qt::LeftButton); }},
    {"Save1", [](TForm1& f) { f.Save1->Action()->trigger(); }},
};

class HandlerErrorTest : public TFormFixture, public ::testing::WithParamInterface<TUserPath> {};

TEST_P(HandlerErrorTest, ShowsTheErrorOnceAndKeepsTheRunGoing) {
    Open();
    Form->SaveDialog1->SetAnswerer(
        [] { return std::optional<QString>(QStringLiteral("/no-such-folder/board.quorvel")); });
    QTest::mouseClick(Form->Button2, Qt::LeftButton);

    GetParam().Use(*Form);
    // Asserted rather than expected, because the next check calls front(), which needs a message
    // in the list.
    ASSERT_EQ(Errors.Messages.size(), 1);
    EXPECT_TRUE(Errors.Messages.front().contains(QStringLiteral("/no-such-folder/board.quorvel")))
        << Errors.Messages.front().toStdString();
    EXPECT_EQ(Form->Button2->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(Form->Timer1->Enabled());

    // The generation box comes up at 0, so the 1 below shows that this click really stepped.
    QTest::mouseClick(Form->SpeedButton8, Qt::LeftButton);
    EXPECT_EQ(Form->Edit3->text(), QStringLiteral("1")) << "the next handler runs as usual";
    EXPECT_EQ(Errors.Messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, HandlerErrorTest, ::testing::ValuesIn(SavePaths),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quorvel::testing
