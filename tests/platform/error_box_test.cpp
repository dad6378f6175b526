/*
 * Checks that an exception leaving a handler becomes a message in an error box and does not reach
 * the caller, both through RunGuarded and through the application's event delivery. A recording
 * box collects the texts for comparison. The application object is shared by the whole test
 * process, so the test that swaps its error box has to put the previous one back.
 */
#include "platform/application.h"
#include "platform/error_box.h"
#include "tests/support/recording_error_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

namespace quorvel {
namespace {

using testing::TRecordingErrorBox;

TEST(RunGuarded, ShowsWhatEscapesTheHandlerAndNothingElse) {
    struct TCase {
        const char* name;
        std::function<void()> handler;
        QStringList shown;
    };
    // The message has to survive as UTF-8, and a thrown int, which carries no text, gets a fixed
    // one.
    const TCase cases[] = {
        {"no error", [] {}, {}},
        {"runtime error",
         [] { throw std::runtime_error("Read beyond end of file"); },
         {"Read beyond end of file"}},
        {"UTF-8 message",
         [] { throw std::runtime_error("Файл не знайдено"); },
         {"Файл не знайдено"}},
        {"not a std::exception", [] { throw 42; }, {"Unknown error"}},
    };
    for (const TCase& c : cases) {
        TRecordingErrorBox box;
        RunGuarded(box, c.handler);
        EXPECT_EQ(box.Messages, c.shown) << c.name;
    }
}

TEST(RunGuarded, AnErrorEndsTheHandlerAtOnce) {
    TRecordingErrorBox box;
    bool after = false;
    RunGuarded(box, [&] {
        throw std::runtime_error("stop");
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(box.Messages, QStringList{"stop"});
}

class TThrowingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("from an event");
        return QObject::event(e);
    }
};

TEST(Application, NotifyShowsAnErrorThatEscapesAnEventHandler) {
    auto* app = dynamic_cast<TApplication*>(QCoreApplication::instance());
    // Holds only when the test program's main created a TApplication, not a plain QApplication.
    ASSERT_NE(app, nullptr);
    TErrorBox& previous = app->ErrorBox();
    TRecordingErrorBox box;
    app->SetErrorBox(box);

    TThrowingObject thrower;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    // The recording box is local, so the previous one returns before it is destroyed.
    app->SetErrorBox(previous);

    EXPECT_EQ(box.Messages, QStringList{"from an event"});
}

} // namespace
} // namespace quorvel
