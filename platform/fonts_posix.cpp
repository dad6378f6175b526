/*
 * Adds application-wide substitutes, which Qt consults when a requested family is missing; an
 * installed original still wins.
 */
#include "platform/fonts.h"

namespace quorvel {

void RegisterFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

} // namespace quorvel
