#pragma once
// Board colours (0x00BBGGRR) to Qt's colours and back; the conversions are exact.

#include "core/colour.h"

#include <QColor>

namespace quorvel {

inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColor(const QColor& c) {
    return MakeColor(c.red(), c.green(), c.blue());
}

} // namespace quorvel
