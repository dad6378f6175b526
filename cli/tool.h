#pragma once
// quorvel-run, the companion tool: its command line and what each form of it does.
//
//   quorvel-run INPUT.quorvel GENERATIONS [OUTPUT.quorvel]
//   quorvel-run --to-rle INPUT.quorvel OUTPUT.rle
//   quorvel-run --from-rle INPUT.rle OUTPUT.quorvel [--at X,Y]
//   quorvel-run --png INPUT.quorvel OUTPUT.png
//   quorvel-run --help

#include "cli/board_picture.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace quorvel {

// Saves a picture as PNG; builds without an image library pass none and have no --png.
using TPngWriter = void (*)(const std::filesystem::path&, const TBoardPicture&);

// Runs the tool on the arguments after the program's name. The run's figures (and --help's
// text) go to `out`; notes, warnings and errors to `err`, one line each. Returns the exit
// status: 0, or 2 for bad arguments and every failure, which writes no output file.
int RunTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
            TPngWriter writePng);

} // namespace quorvel
