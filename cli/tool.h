#pragma once
// quorvel-run, the companion tool: its command line and what each form of it does.
//
//   quorvel-run INPUT GENERATIONS [OUTPUT]
//   quorvel-run --to-rle INPUT OUTPUT.rle
//   quorvel-run --from-rle INPUT.rle OUTPUT.quorvel
//   quorvel-run --png INPUT OUTPUT.png
//   quorvel-run --help | --version
//
// with --at X,Y and --substitute-rule anywhere among the arguments. An INPUT is a pattern file
// or RLE, told by its first bytes; "-" is standard input or output.

#include "cli/board_picture.h"

#include <istream>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace quorvel {

// A picture as the bytes of a PNG file; builds without an image library pass none and have no
// --png.
using TPngEncoder = std::vector<unsigned char> (*)(const TBoardPicture&);

// Runs the tool on the arguments after the program's name. "-" reads `in` and writes `out`. The
// run's figures (and --help's text) go to `out`, or to `err` when the board itself goes to
// standard output; notes, warnings and errors to `err`, one line each. Returns the exit status:
// 0, or 2 for bad arguments and every failure, which writes no output file.
int RunTool(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err, TPngEncoder encodePng);

} // namespace quorvel
