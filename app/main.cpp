// The program body: the application titled "Quorvel 2.0", the main window, the two About boxes
// created hidden after it, and the message loop. Closing the main window ends the program.

#include "patterns/file_access.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/primary_screen.h"
#include "platform/shell_open.h"
#include "platform/timer_slack.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    // The standard error box outlives the application, which shows escaped errors in it too.
    TCriticalMessageBox errorBox;
    TApplication application(argc, argv);
    application.SetErrorBox(errorBox);
    // The task bar shows the main window's own title, "Quorvel 2.0". No display name: Qt would
    // append it to the title of every other window, the About boxes and the file dialogs.
    QApplication::setApplicationName(QStringLiteral("Quorvel 2.0"));
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quorvel"));
    RegisterFontSubstitutes();
    SetOnTimeWakeUps();
    // SIGINT or SIGTERM during a save on a file system without unnamed files leaves no work file.
    RemoveWorkFileOnInterrupt();

    TForm1 form1({PrimaryScreenWidth(), &errorBox, &OpenWithDesktop,
                  QCoreApplication::applicationDirPath()});
    errorBox.SetParent(&form1);
    TForm2 form2(&OpenWithDesktop, errorBox);
    TForm3 form3(&OpenWithDesktop, errorBox);
    form1.SetAboutBoxes(&form2, &form3);

    form1.show();
    return application.exec();
}
