// The reader where the system is POSIX: a FIFO is read as `cat` reads it, waiting for a writer
// that opens it only after the reader has, within the one deadline of the whole read.

#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"
#include "tests/support/boards.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_pipes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::TLatePipeWriter;

class PatternReaderPipeTest : public ::testing::Test {
protected:
    void Read(const std::filesystem::path& path) {
        ReadPattern(path, target, board, palette, sink);
    }

    TScratchFolder folder;
    TBoard board;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    const TAgePalette palette = StartAgePalette();
};

TEST_F(PatternReaderPipeTest, WriterThatOpensAfterTheReaderIsWaitedFor) {
    TPatternSettings settings;
    settings.Rules.BirthNeighbours = 4;
    settings.ColourMode = true;
    const TBoard glider = testing::Glider();
    const std::vector<unsigned char> saved = EncodePattern(settings, glider);
    {
        const TLatePipeWriter writer(folder.Path, {saved.begin(), saved.end()}, 300ms);
        Read(writer.Path());
    }
    EXPECT_EQ(target.Settings, settings);
    EXPECT_EQ(board.Cells.Data, glider.Cells.Data);
}

// A writer that comes and goes without a byte is an empty file, which changes nothing.
TEST_F(PatternReaderPipeTest, WriterThatOpensLateAndSendsNothingIsAnEmptyFile) {
    board.Cells(1, 1) = 7;
    {
        const TLatePipeWriter writer(folder.Path, "", 300ms);
        EXPECT_NO_THROW(Read(writer.Path()));
    }
    EXPECT_EQ(target.Settings, TPatternSettings{});
    EXPECT_EQ(board.Cells(1, 1), 7);
}

// A writer that has not come when the deadline passes fails the read, as one that falls silent
// does.
TEST_F(PatternReaderPipeTest, WriterThatNeverComesFailsAtTheDeadline) {
    const TLatePipeWriter writer(folder.Path, "never read", 60s);
    EXPECT_THAT([&] { Read(writer.Path()); }, ::testing::ThrowsMessage<TPatternFileError>(
                                                  "Cannot read file \"" + writer.Path().string() +
                                                  "\". Resource temporarily unavailable"));
}

} // namespace
} // namespace quorvel
