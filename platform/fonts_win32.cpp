#include "platform/fonts.h"

namespace quorvel {

// Windows has both families the layout names; a substitute would only move away from them.
void RegisterFontSubstitutes() {}

} // namespace quorvel
