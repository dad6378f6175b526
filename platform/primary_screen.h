#pragma once
// The width of the primary screen in pixels, for the program body only: the window takes the
// width as a parameter so that tests can choose it.

namespace quorvel {

int PrimaryScreenWidth();

} // namespace quorvel
