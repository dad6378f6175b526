#pragma once

#include "core/board.h"
#include "patterns/pattern_target.h"

namespace quorvel {

class TByteSource;

struct TLoadedPattern {
    TBoard Board;
    TPatternSettings Settings;
    TPatternPaintColours Colours; // the window's colours once the file is read
};

// A pattern file read as the program reads it right after start-up: onto an empty board, with
// the start settings until the file's header changes them. Throws TPatternFileError.
TLoadedPattern LoadPattern(TByteSource& source);

} // namespace quorvel
