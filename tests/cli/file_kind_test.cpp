// Telling RLE from a pattern file by the first bytes, and the output's kind by its name.

#include "cli/file_kind.h"
#include "patterns/pattern_layout.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Complete tells whether Head is the entire input. An incomplete head that could still become an
// RLE header gives no kind: "x " waits for more bytes, while "xyz" is already a pattern file. Once
// complete, input without a header is a pattern file, even when empty or a bare RLE body.
TEST(FileKindTest, RleIsTheHeaderAfterCommentAndBlankLines) {
    const TRecordBytes maxX = EncodeRecord(SavedMaxX);
    // The iterator pair keeps any zero bytes of the record, where a C string would end at the
    // first.
    const std::string patternFile(maxX.begin(), maxX.end());
    struct TCase {
        std::string Head;
        bool Complete;
        std::optional<TFileKind> Kind;
    };
    const TCase cases[] = {
        {"x = 3, y = 3\nbo$2bo$3o!", true, TFileKind::Rle},
        {"x=3,y=3", true, TFileKind::Rle},
        {"#N Glider\r\n#C a comment\n\n  \tx = 3", true, TFileKind::Rle},
        {"#C only a comment", false, std::nullopt}, // the header may still come
        {"#C only a comment", true, TFileKind::PatternFile},
        {"#C a comment\nx ", false, std::nullopt},
        {"", false, std::nullopt},
        {"", true, TFileKind::PatternFile},
        {patternFile, false, TFileKind::PatternFile},
        {"xyz", false, TFileKind::PatternFile},
        {"y = 3, x = 3", true, TFileKind::PatternFile},
        {"bo$2bo$3o!", true, TFileKind::PatternFile},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Head);
        EXPECT_EQ(KindOfInput(c.Head, c.Complete), c.Kind);
    }
}

TEST(FileKindTest, AnOutputNamedRleInAnyCaseIsRle) {
    for (const char* name : {"a.rle", "A.RLE", "dir.quorvel/b.Rle"})
        EXPECT_EQ(KindOfOutputName(name), TFileKind::Rle) << name;
    // Only a final .rle counts: "rle" has no dot, and "a.rle.quorvel" ends in another extension.
    for (const char* name : {"a.quorvel", "rle", "a.rle.quorvel", "-", ""})
        EXPECT_EQ(KindOfOutputName(name), TFileKind::PatternFile) << name;
}

} // namespace
} // namespace quorvel
