#pragma once
// Board colours (0x00BBGGRR) to Qt's colours and back; the conversions are exact.

#include "core/colour.h"

#include <QColor>

namespace quorvel {

inline QColor ToQColour(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColour(const QColor& c) {
    return MakeColour(c.red(), c.green(), c.blue());
}

} // namespace quorvel
