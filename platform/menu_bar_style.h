#pragma once
// After a tap of Alt the menu bar has the keyboard, and the platform shows it: the first title is
// highlighted, and the arrow keys move the highlight. Qt's Fusion style draws a title highlighted
// only while its menu is open, so the bar looks untouched and nobody can tell why Esc no longer
// ends the program. This style draws the title the bar's keyboard rests on as an open one.

class QMenuBar;

namespace quorvel {

// The bar owns the style it is given.
void ShowMenuBarKeyboardMode(QMenuBar* bar);

} // namespace quorvel
