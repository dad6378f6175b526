// Names and texts from outside in one-line messages: nothing in them can break the line or
// reach the terminal as a command, and everything printable stays as the user wrote it.

#include "patterns/pattern_error.h"
#include "patterns/shown_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

namespace quorvel {
namespace {

TEST(QuotedTextTest, ControlCharactersAreEscapedAndTheRestKept) {
    const std::pair<std::string, std::string> cases[] = {
        {"board.quorvel", "board.quorvel"},
        {"two\nlines", "two\\nlines"},
        {"tab\there\r", "tab\\there\\r"},
        {"\x1B[31mred\x1B[0m", "\\x1B[31mred\\x1B[0m"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7F", "del\\x7F"},
        {"c1 \xC2\x9B"
         "31m",
         "c1 \\xC2\\x9B31m"}, // CSI, as UTF-8
        {"\xD0\x9A\xD0\xBB\xD1\x96\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB0 \xC2\xA0\xC2\xA9",
         "\xD0\x9A\xD0\xBB\xD1\x96\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB0 \xC2\xA0\xC2\xA9"},
        {"C:\\folder\\a.quorvel", "C:\\folder\\a.quorvel"},
        {"say \"hi\".rle", "say \"hi\".rle"},
        {"ends with \xC2", "ends with \xC2"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(QuotedText(text), '"' + shown + '"') << text;
}

TEST(QuotedTextTest, FileErrorsShowTheNameEscaped) {
    EXPECT_THAT([] { ThrowFileError("open", "a\nb\x1B]0;title\x07.quorvel", ENOENT); },
                ::testing::ThrowsMessage<TPatternFileError>(
                    "Cannot open file \"a\\nb\\x1B]0;title\\x07.quorvel\". No such file or "
                    "directory"));
}

} // namespace
} // namespace quorvel
