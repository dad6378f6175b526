// The writer where the system is Windows: pipes of the system's namespace, attributes, links,
// read-only files, files other programs hold open, the names kept for devices.

#include "patterns/pattern_error.h"
#include "patterns/pattern_writer.h"
#include "tests/patterns/pattern_writer_fixture.h"
#include "tests/support/test_pipes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::ReadRecords;
using ::testing::StartsWith;

DWORD AttributesOf(const fs::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

// A pipe takes the bytes where it stands: no work file is made for it, nothing is renamed.
TEST_F(PatternWriterTest, NamedPipeIsWrittenInPlace) {
    testing::TPipeReader reader(folder.Path);
    board.Cells(1, 1) = 5;
    WritePattern(reader.Path(), TPatternSettings{}, board);
    const std::string got = reader.Received();
    ASSERT_EQ(got.size(), 37376u);
    EXPECT_EQ(got[2200], 5);

    // A pipe that hangs up takes nothing: the save fails instead of waiting.
    const testing::TSilentPipe silent(folder.Path);
    EXPECT_THAT([&] { WritePattern(silent.Path(), TPatternSettings{}, board); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    AllOf(StartsWith("Cannot "), HasSubstr(silent.Path().string()))));
    EXPECT_TRUE(FolderEntries().empty());
}

// The attributes an existing file has are what permission bits are elsewhere.
TEST_F(PatternWriterTest, KeepsTheAttributesOfTheFileItReplaces) {
    WriteText(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    WritePattern(file, TPatternSettings{}, board);
    EXPECT_EQ(fs::file_size(file), 37376u);
    EXPECT_TRUE(AttributesOf(file) & FILE_ATTRIBUTE_HIDDEN);

    const fs::path fresh = folder / "fresh.quorvel";
    WritePattern(fresh, TPatternSettings{}, board);
    EXPECT_FALSE(AttributesOf(fresh) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"board.quorvel", "fresh.quorvel"}));
}

TEST_F(PatternWriterTest, SavingThroughALinkReplacesTheLinkedFile) {
    const fs::path real = folder / "real.quorvel";
    WriteText(real, "old");
    if (!::CreateSymbolicLinkW(file.c_str(), L"real.quorvel",
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "this account may not make symbolic links (error " << ::GetLastError()
                     << "); Windows gives the right only to administrators or in developer mode";
    if (AttributesOf(file) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "the system reported a symbolic link made but made none (Wine 8 does "
                        "this; Windows makes the link)";
    board.Cells(3, 4) = 9;
    WritePattern(file, TPatternSettings{}, board);
    ASSERT_EQ(fs::file_size(real), 37376u) << "the linked file has the new bytes";
    EXPECT_EQ(ReadRecords(real)[16 + 8 * 88 + 9], 9);
}

// A file with further names is written where it is, so that every name shows the new pattern.
TEST_F(PatternWriterTest, FileWithHardLinksIsWrittenInPlace) {
    const fs::path other = folder / "other.quorvel";
    WriteText(file, std::string(50000, 'o'));
    ASSERT_TRUE(::CreateHardLinkW(other.c_str(), file.c_str(), nullptr)) << ::GetLastError();
    board.Cells(3, 4) = 9;
    WritePattern(file, TPatternSettings{}, board);
    for (const fs::path& name : {file, other}) {
        SCOPED_TRACE(name.string());
        ASSERT_EQ(fs::file_size(name), 37376u);
        EXPECT_EQ(ReadRecords(name)[16 + 8 * 88 + 9], 9);
    }
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"board.quorvel", "other.quorvel"}));
}

// The read-only mark refuses even administrators, so this runs for everybody.
TEST_F(PatternWriterTest, FileMarkedReadOnlyIsRefused) {
    WriteText(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THAT([&] { WritePattern(file, TPatternSettings{}, board); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    StartsWith("Cannot create file \"" + file.string() + "\". Permission denied")));
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
}

// Another program holding the file open without sharing it refuses the save either before any
// work file is made (no writing shared) or when the work file is put in place (no deleting
// shared): either way the old file stays whole and the work file goes.
TEST_F(PatternWriterTest, FileAnotherProgramHoldsKeepsItsBytes) {
    struct TCase {
        const char* Name;
        DWORD Shared;
        std::string Message;
    };
    const TCase cases[] = {
        {"no writing shared", FILE_SHARE_READ,
         "Cannot create file \"" + file.string() + "\". Device or resource busy"},
        {"no deleting shared", FILE_SHARE_READ | FILE_SHARE_WRITE,
         "Cannot write file \"" + file.string() + "\". "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteText(file, "old");
        const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, c.Shared, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_THAT([&] { WritePattern(file, TPatternSettings{}, board); },
                    ::testing::ThrowsMessage<TPatternFileError>(StartsWith(c.Message)));
        ::CloseHandle(held);
        EXPECT_EQ(ReadText(file), "old");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"board.quorvel"});
    }
}

// The names Windows keeps for the null device, with or without an extension and in any case,
// name the device in every folder: the bytes go there, and no file of that name appears.
TEST_F(PatternWriterTest, NullDeviceNamesTakeTheBytesAndLeaveNoFile) {
    for (const char* name : {"NUL", "nul", "nul.quorvel", "Nul.Quorvel"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(WritePattern(folder / name, TPatternSettings{}, board));
        EXPECT_TRUE(FolderEntries().empty());
    }
    EXPECT_NO_THROW(WritePattern(R"(\\.\NUL)", TPatternSettings{}, board));
}

} // namespace
} // namespace quorvel
