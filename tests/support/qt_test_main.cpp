// The main of every Qt test program: one application object for the whole run, on the platform
// QT_QPA_PLATFORM names (offscreen under ctest). An error that reaches the event loop fails the
// running test instead of opening a message box that nobody would close. What Qt keeps of its
// own (the file dialogs' history, column widths and sidebar) goes to a folder of the run, so no
// run depends on an earlier one or on the user's settings, nor changes them.

#include "platform/application.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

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
    const QTemporaryDir settings;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    quorvel::TApplication app(argc, argv);
    TFailingErrorBox box;
    app.SetErrorBox(box);
    return RUN_ALL_TESTS();
}
