#pragma once

#include "cli/board_picture.h"

#include <vector>

namespace quorvel {

// The picture as the bytes of a PNG file, encoded in memory so that it is saved like every other
// output of the tool. Throws TToolError.
std::vector<unsigned char> EncodePng(const TBoardPicture& picture);

} // namespace quorvel
