#pragma once
// Qt's text controls move a selection when it is dragged with the mouse and take text dropped on
// them. A page whose text changes only by typing, and where a press and release on the text is
// a click, switches both off: a press in a selection starts a new selection instead.

class QPlainTextEdit;

namespace quorvel {

void SwitchOffTextDrag(QPlainTextEdit* text);

} // namespace quorvel
