/*
 * Saves boards with WritePattern and checks the result from three sides: the raw bytes and 32-bit
 * records on disk, what ReadPattern loads back, and what else the folder holds afterwards. The
 * fixture supplies the folder, the path and a board that the tests change before saving. Expected
 * numbers come from one layout: 16 header records, then 106 runs of 88 cells, 9344 records or
 * 37376 bytes in all. Failing saves must throw TPatternFileError and leave the folder's entries
 * and contents as they were.
 */
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"
#include "tests/patterns/pattern_writer_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::ReadRecords;
using testing::StartHeader;
using ::testing::StartsWith;
using testing::TRecords;

// Walks subfolders too, so a file inside a folder that stands at the target path is listed as
// well. The default-constructed iterator marks the end.
std::vector<fs::path> EverythingIn(const fs::path& folder) {
    return {fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
}

TEST_F(PatternWriterTest, SavedFileHasTheExactLayout) {
    board.Cells(1, 1) = 1;
    WritePattern(file, TPatternSettings{}, board);
    const std::vector<unsigned char> bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 37376u);
    TRecords expected = StartHeader();
    expected.resize(9344, 0);
    // Both indices start at -5 and the second runs fastest, so cell (1, 1) is record 16 + 6 * 88 +
    // 6 = 550, which starts at byte 2200.
    expected[550] = 1;
    EXPECT_EQ(ReadRecords(file), expected);
    EXPECT_EQ(std::vector(bytes.begin() + 2200, bytes.begin() + 2204),
              (std::vector<unsigned char>{1, 0, 0, 0}));
}

TEST_F(PatternWriterTest, HeaderCarriesTheSettingsAndCellsTheirValuesLittleEndian) {
    TPatternSettings settings;
    // The three numbers and nine flags differ enough that a swapped or shifted field shows in
    // records 2 to 13.
    settings.Rules = {7, 1, 8, {false, true, false, true, true, false, false, false, true}};
    settings.ShowBorn = true;
    settings.ColourMode = true;
    // The two extreme corners: (-5, -5) is the first record after the header, at byte 64, and
    // (100, 82) is record 16 + 105 * 88 + 87 = 9343, the last one.
    board.Cells(-5, -5) = -2;
    board.Cells(100, 82) = INT_MIN;
    WritePattern(file, settings, board);
    const TRecords records = ReadRecords(file);
    EXPECT_EQ(TRecords(records.begin(), records.begin() + 16),
              (TRecords{100, 82, 7, 1, 8, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 1}));
    const std::vector<unsigned char> bytes = ReadBytes(file);
    EXPECT_EQ(std::vector(bytes.begin() + 64, bytes.begin() + 68),
              (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::vector(bytes.end() - 4, bytes.end()),
              (std::vector<unsigned char>{0, 0, 0, 0x80}));
}

TEST_F(PatternWriterTest, SavedBoardLoadsBackWhole) {
    // A fixed seed gives the same board on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> value(-3, 20);
    for (std::int32_t& v : board.Cells.Data) v = value(random); // outer ring included
    TPatternSettings settings;
    settings.Rules = {2, 5, 4, {true, false, true, false, true, false, true, false, true}};
    settings.ShowBorn = true;
    WritePattern(file, settings, board);

    TBoard loaded;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(file, target, loaded, StartAgePalette(), sink);
    EXPECT_EQ(loaded.Cells.Data, board.Cells.Data);
    EXPECT_EQ(target.Settings, settings);
}

TEST_F(PatternWriterTest, ReplacesAnExistingFileWhole) {
    // Longer than a saved pattern, so a save that overwrote without truncating would leave a tail
    // and a size of 50000.
    WriteText(file, std::string(50000, 'x'));
    WritePattern(file, TPatternSettings{}, board);
    EXPECT_EQ(fs::file_size(file), 37376u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
}

TEST_F(PatternWriterTest, SavesUnderTheLongestNameTheFolderTakes) {
    // The extension takes 8 characters, making a name of 255. A temporary name built by
    // lengthening this one would be too long for the folder.
    const fs::path longest = folder / (std::string(255 - 8, 'n') + ".quorvel");
    WritePattern(longest, TPatternSettings{}, board);
    EXPECT_EQ(fs::file_size(longest), 37376u);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

// Names in any script are the names the files get, and messages show them as they were given.
TEST_F(PatternWriterTest, NamesInAnyScriptAreSavedReadAndReported) {
    const fs::path named = folder / fs::path(u8"Планер і блок.quorvel");
    board.Cells(2, 3) = 4;
    WritePattern(named, TPatternSettings{}, board);
    // Must stop the test on failure, since the next check dereferences the first directory entry.
    ASSERT_EQ(FolderEntries().size(), 1u);
    EXPECT_EQ(Utf8(fs::directory_iterator(folder.Path)->path().filename()),
              "Планер і блок.quorvel");
    TBoard loaded;
    TMemoryPatternTarget target;
    TDiscardingSink sink;
    ReadPattern(named, target, loaded, StartAgePalette(), sink);
    EXPECT_EQ(loaded.Cells(2, 3), 4);

    const fs::path missing = folder / fs::path(u8"Немає") / fs::path(u8"файл.quorvel");
    EXPECT_THAT([&] { WritePattern(missing, TPatternSettings{}, board); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    HasSubstr("file \"" + Utf8(missing) + "\". No such file or directory")));
}

// Root ignores permission bits, so each case fails for a reason that holds for everybody.
TEST_F(PatternWriterTest, FailedSaveLeavesWhatWasThereAndNoTemporaryFile) {
    struct TCase {
        const char* Name;
        // Any regular file made here must contain "keep", because the final loop expects that text
        // in each one it finds.
        std::function<fs::path(const fs::path&)> Prepare; // returns the path to save to
        const char* Message;                              // the part after the file name
    };
    const TCase cases[] = {
        {"target is a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "board.quorvel");
             WriteText(dir / "board.quorvel" / "inside", "keep");
             return dir / "board.quorvel";
         },
         "Is a directory"},
        {"folder is a regular file",
         [](const fs::path& dir) {
             WriteText(dir / "plain", "keep");
             return dir / "plain" / "board.quorvel";
         },
         "Not a directory"},
        {"folder is missing", [](const fs::path& dir) { return dir / "missing" / "board.quorvel"; },
         "No such file or directory"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, since the cases reuse names such as "board.quorvel".
        TScratchFolder scratch;
        const fs::path target = c.Prepare(scratch.Path);
        // Taken after Prepare and before the save, so that the only differences it can reveal are
        // the save's own.
        const std::vector<fs::path> before = EverythingIn(scratch.Path);
        try {
            WritePattern(target, TPatternSettings{}, board);
            ADD_FAILURE() << "the save succeeded";
        } catch (const TPatternFileError& e) {
            EXPECT_THAT(e.what(), StartsWith("Cannot "));
            // The verb before "file" is left open; the path and the system's reason are not.
            EXPECT_THAT(e.what(), HasSubstr(" file \"" + target.string() + "\". " + c.Message));
        }
        const std::vector<fs::path> after = EverythingIn(scratch.Path);
        // Directory iteration has no specified order, so only the set of paths is compared;
        // contents are checked below.
        EXPECT_THAT(after, ::testing::UnorderedElementsAreArray(before));
        for (const fs::path& p : after)
            if (fs::is_regular_file(p)) {
                EXPECT_EQ(ReadText(p), "keep") << p;
            }
    }
}

} // namespace
} // namespace quorvel
