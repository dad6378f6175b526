#pragma once

#include "cli/board_picture.h"

#include <filesystem>
#include <vector>

namespace quorvel {

// The picture as the bytes of a PNG file. Throws TToolError.
std::vector<unsigned char> EncodePng(const TBoardPicture& picture);

// Saves the picture as PNG the way every file of the tool is saved (see ReplaceFile): a device
// or a pipe is written where it stands, a failed save leaves an existing file as it was. Throws
// TPatternFileError or TToolError.
void WritePng(const std::filesystem::path& path, const TBoardPicture& picture);

} // namespace quorvel
