#pragma once

#include "cli/board_picture.h"

#include <filesystem>

namespace quorvel {

// Saves the picture as PNG; a failed save leaves an existing file as it was. Throws TToolError.
void WritePng(const std::filesystem::path& path, const TBoardPicture& picture);

} // namespace quorvel
