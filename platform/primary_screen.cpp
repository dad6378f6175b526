/*
 * Asks Qt for the primary screen's width, giving 0 when there is none.
 */
#include "platform/primary_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorvel {

int PrimaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

} // namespace quorvel
