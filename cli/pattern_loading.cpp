#include "cli/pattern_loading.h"

#include "core/age_palette.h"
#include "core/paint.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_reader.h"

namespace quorvel {

TLoadedPattern LoadPatternFile(const std::filesystem::path& path) {
    TLoadedPattern loaded;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(path, target, loaded.Board, StartAgePalette(), sink);
    loaded.Settings = target.Settings;
    loaded.Colours = target.CurrentPaintColours();
    return loaded;
}

} // namespace quorvel
