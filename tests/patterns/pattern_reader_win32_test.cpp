// The reader where the system is Windows: the names kept for devices.

#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_reader.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class PatternReaderDeviceTest : public ::testing::Test {
protected:
    void Read(const fs::path& path) { ReadPattern(path, target, board, palette, sink); }

    TScratchFolder folder;
    TBoard board;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    const TAgePalette palette = StartAgePalette();
};

// The null device reads as an empty file, whatever folder its name is given in.
TEST_F(PatternReaderDeviceTest, NullDeviceNamesReadAsEmpty) {
    const TBoard untouched = board;
    for (const fs::path& name :
         {folder / "NUL", folder / "nul.quorvel", folder / "Nul.Quorvel", fs::path(R"(\\.\NUL)")}) {
        SCOPED_TRACE(name.string());
        EXPECT_NO_THROW(Read(name));
        EXPECT_EQ(target.Settings, TPatternSettings{});
        EXPECT_EQ(board.Cells.Data, untouched.Cells.Data);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path));
}

// The console would wait for somebody to type: it is refused without waiting.
TEST_F(PatternReaderDeviceTest, ConsoleIsRefused) {
    for (const char* name : {"CON", "con.quorvel"}) {
        SCOPED_TRACE(name);
        const fs::path path = folder / name;
        std::string named = "\"";
        named += path.string();
        named += "\". ";
        EXPECT_THAT([&] { Read(path); }, ::testing::ThrowsMessage<TPatternFileError>(
                                             AllOf(StartsWith("Cannot "), HasSubstr(named))));
    }
}

} // namespace
} // namespace quorvel
