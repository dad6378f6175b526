#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_writer.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::ReadRecords;
using testing::StartHeader;
using ::testing::StartsWith;
using testing::TRecords;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string ReadText(const fs::path& path) {
    const std::vector<unsigned char> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

std::vector<fs::path> EverythingIn(const fs::path& folder) {
    return {fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()};
}

mode_t PermissionsOf(const fs::path& path) {
    struct stat s;
    EXPECT_EQ(stat(path.c_str(), &s), 0);
    return s.st_mode & 07777;
}

class PatternWriterTest : public ::testing::Test {
protected:
    // Everything in the scratch folder, so that a temporary file left behind shows.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TScratchFolder folder;
    const fs::path file = folder / "board.quorvel";
    TBoard board;
};

TEST_F(PatternWriterTest, SavedFileHasTheExactLayout) {
    board.Cells(1, 1) = 1;
    WritePattern(file, TPatternSettings{}, board);
    const std::vector<unsigned char> bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 37376u);
    TRecords expected = StartHeader();
    expected.resize(9344, 0);
    expected[550] = 1;
    EXPECT_EQ(ReadRecords(file), expected);
    EXPECT_EQ(std::vector(bytes.begin() + 2200, bytes.begin() + 2204),
              (std::vector<unsigned char>{1, 0, 0, 0}));
}

TEST_F(PatternWriterTest, HeaderCarriesTheSettingsAndCellsTheirValuesLittleEndian) {
    TPatternSettings settings;
    settings.Rules = {7, 1, 8, {false, true, false, true, true, false, false, false, true}};
    settings.ShowBorn = true;
    settings.ColourMode = true;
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
    WriteText(file, std::string(50000, 'x'));
    WritePattern(file, TPatternSettings{}, board);
    EXPECT_EQ(fs::file_size(file), 37376u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
}

// A pipe (like a device) takes the bytes where it stands; a work file renamed over it would
// put a plain file in place of the node.
TEST_F(PatternWriterTest, NamedPipeIsWrittenInPlaceAndNeverReplaced) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    board.Cells(1, 1) = 5;
    WritePattern(file, TPatternSettings{}, board);
    std::vector<unsigned char> got(40000);
    const ssize_t n = ::read(reader, got.data(), got.size());
    ::close(reader);
    ASSERT_EQ(n, 37376);
    EXPECT_EQ(got[2200], 5);

    // Nobody reads it now: the save fails at once instead of waiting.
    EXPECT_THAT([&] { WritePattern(file, TPatternSettings{}, board); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    StartsWith("Cannot create file \"" + file.string() + "\". ")));
    struct stat s;
    ASSERT_EQ(::stat(file.c_str(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
}

TEST_F(PatternWriterTest, KeepsThePermissionsOfTheFileItReplaces) {
    WriteText(file, "old");
    fs::permissions(file, fs::perms(0604));
    WritePattern(file, TPatternSettings{}, board);
    EXPECT_EQ(PermissionsOf(file), 0604u);

    // A new file gets what creating it gets, not the temporary file's owner-only bits.
    const mode_t oldMask = umask(027);
    const fs::path fresh = folder / "fresh.quorvel";
    WritePattern(fresh, TPatternSettings{}, board);
    umask(oldMask);
    EXPECT_EQ(PermissionsOf(fresh), 0640u);
}

TEST_F(PatternWriterTest, SavingThroughALinkReplacesTheLinkedFile) {
    const fs::path real = folder / "real.quorvel";
    WriteText(real, "old");
    fs::create_symlink("real.quorvel", file);
    board.Cells(3, 4) = 9;
    WritePattern(file, TPatternSettings{}, board);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadRecords(real)[16 + 8 * 88 + 9], 9);
}

TEST_F(PatternWriterTest, SavesUnderTheLongestNameTheFolderTakes) {
    const fs::path longest = folder / (std::string(255 - 8, 'n') + ".quorvel");
    WritePattern(longest, TPatternSettings{}, board);
    EXPECT_EQ(fs::file_size(longest), 37376u);
    EXPECT_EQ(FolderEntries().size(), 1u);
}

// Replacing by rename needs only the folder's permission; a file the user may not write keeps
// its content all the same. Root may write anything, so there is nothing to show as root.
TEST_F(PatternWriterTest, FileTheUserMayNotWriteIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
    WriteText(file, "old");
    fs::permissions(file, fs::perms(0444));
    try {
        WritePattern(file, TPatternSettings{}, board);
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const TPatternFileError& e) {
        EXPECT_THAT(e.what(), StartsWith("Cannot create file \"" + file.string() + "\". "));
    }
    EXPECT_EQ(ReadText(file), "old");
}

// Root ignores permission bits, so each case fails for a reason that holds for everybody.
TEST_F(PatternWriterTest, FailedSaveLeavesWhatWasThereAndNoTemporaryFile) {
    struct TCase {
        const char* Name;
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
        TScratchFolder scratch;
        const fs::path target = c.Prepare(scratch.Path);
        const std::vector<fs::path> before = EverythingIn(scratch.Path);
        try {
            WritePattern(target, TPatternSettings{}, board);
            ADD_FAILURE() << "the save succeeded";
        } catch (const TPatternFileError& e) {
            EXPECT_THAT(e.what(), StartsWith("Cannot "));
            EXPECT_THAT(e.what(), HasSubstr(" file \"" + target.string() + "\". " + c.Message));
        }
        const std::vector<fs::path> after = EverythingIn(scratch.Path);
        EXPECT_THAT(after, ::testing::UnorderedElementsAreArray(before));
        for (const fs::path& p : after)
            if (fs::is_regular_file(p)) {
                EXPECT_EQ(ReadText(p), "keep") << p;
            }
    }
}

// The file size limit stops the write part of the way through, as a full disk would.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing us
        const rlimit limit{bytes, Old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }

private:
    rlimit Old{};
    void (*OldHandler)(int) = nullptr;
};

TEST_F(PatternWriterTest, WriteFailingHalfwayKeepsTheOldFile) {
    const std::string old(20000, 'o');
    WriteText(file, old);
    try {
        const TFileSizeLimit limit(1000);
        WritePattern(file, TPatternSettings{}, board);
        ADD_FAILURE() << "the save succeeded";
    } catch (const TPatternFileError& e) {
        EXPECT_THAT(e.what(), StartsWith("Cannot write file \"" + file.string() + "\". "));
    }
    EXPECT_EQ(ReadText(file), old);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
}

} // namespace
} // namespace quorvel
