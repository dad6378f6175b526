// The writer where the system is POSIX: FIFOs, permission bits, links, the file size limit.

#include "patterns/pattern_error.h"
#include "patterns/pattern_writer.h"
#include "tests/patterns/pattern_writer_fixture.h"
#include "tests/support/file_size_limit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using testing::ReadRecords;
using ::testing::StartsWith;

mode_t PermissionsOf(const fs::path& path) {
    struct stat s;
    EXPECT_EQ(stat(path.c_str(), &s), 0);
    return s.st_mode & 07777;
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

// The file size limit stops the write part of the way through, as a full disk would.
TEST_F(PatternWriterTest, WriteFailingHalfwayKeepsTheOldFile) {
    const std::string old(20000, 'o');
    WriteText(file, old);
    try {
        const TFileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Active());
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
