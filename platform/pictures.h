#pragma once
// The small pictures of the speed buttons and menu items, drawn in code. Each icon holds pixmaps
// drawn for 16, 20, 24 and 32 pixels, so that it is crisp at the sizes the buttons and menus use.
// Needs a QGuiApplication.

#include <QIcon>

namespace quorvel {

QIcon OpenFolderPicture();
QIcon FloppyDiskPicture();
QIcon EmptySquarePicture();  // clearing the board
QIcon GridPicture();         // the grid speed button
QIcon StartPicture();        // a green triangle pointing right
QIcon StopPicture();         // a green square
QIcon StepPicture();         // a green triangle with a bar
QIcon QuestionMarkPicture(); // hot-key help
QIcon ExitPicture();         // a red cross on black
QIcon ChequerboardPicture(); // the grid menu item, grey
QIcon GlobePicture();
QIcon FlagOfUnitedKingdomPicture();
QIcon FlagOfRussiaPicture();
QIcon FlagOfUkrainePicture();
QIcon ClockPicture();
QIcon DefaultPicture();  // a red cross with four green arrows on black
QIcon ContentsPicture(); // a book with a question mark
QIcon AboutPicture();    // the letter i in a blue circle

// The window's icon: a glider on a small board, 16 and 32 pixels, in the 16 basic colours only.
QIcon ProgramIcon();

} // namespace quorvel
