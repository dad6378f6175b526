/*
 * Reads a pattern file into memory, with the board filled directly and the settings and colours
 * gathered by a target, which is queried only after the read has finished.
 */
#include "cli/pattern_loading.h"

#include "core/age_palette.h"
#include "core/paint.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"

namespace quorvel {

TLoadedPattern LoadPattern(TByteSource& source) {
    TLoadedPattern loaded;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(source, target, loaded.Board, StartAgePalette(), sink);
    loaded.Settings = target.Settings;
    loaded.Colours = target.CurrentPaintColours();
    return loaded;
}

} // namespace quorvel
