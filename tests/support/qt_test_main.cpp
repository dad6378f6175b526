// The main of every Qt test program: one application object for the whole run, on the platform
// QT_QPA_PLATFORM names (offscreen under ctest). An error that reaches the event loop fails the
// running test instead of opening a message box that nobody would close.

#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

class TFailingErrorBox final : public quorvel::TErrorBox {
public:
    void ShowError(const QString& message) override {
        ADD_FAILURE() << "error reached the event loop: " << message.toStdString();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    quorvel::TApplication app(argc, argv);
    TFailingErrorBox box;
    app.SetErrorBox(box);
    return RUN_ALL_TESTS();
}
