// Reading RLE text: what a pattern collection holds reads as its cells, anything else gives one
// error with its line and column.

#include "patterns/rle/rle_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

namespace quorvel {
namespace {

using ::testing::HasSubstr;

constexpr int MaxWidth = 106, MaxHeight = 88;

const std::vector<TPatternCell> GliderCells = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

TRlePattern Read(std::string_view text) {
    const TRleReadResult result = ReadRle(text, MaxWidth, MaxHeight);
    if (const auto* error = std::get_if<TRleError>(&result))
        ADD_FAILURE() << error->Line << ":" << error->Column << ": " << error->Message;
    return std::holds_alternative<TRlePattern>(result) ? std::get<TRlePattern>(result)
                                                       : TRlePattern{};
}

TRleError Error(std::string_view text) {
    const TRleReadResult result = ReadRle(text, MaxWidth, MaxHeight);
    if (!std::holds_alternative<TRleError>(result)) {
        ADD_FAILURE() << "read without an error";
        return {};
    }
    return std::get<TRleError>(result);
}

struct TErrorCase {
    const char* Text;
    int Line, Column;
    const char* Message; // a part of the message
};

void ExpectErrors(std::span<const TErrorCase> cases, TRleErrorKind kind) {
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TRleError e = Error(c.Text);
        EXPECT_EQ(e.Kind, kind);
        EXPECT_EQ(e.Line, c.Line);
        EXPECT_EQ(e.Column, c.Column);
        EXPECT_THAT(e.Message, HasSubstr(c.Message));
    }
}

TEST(RleReaderTest, ReadsTheGliderInEverySpellingTheFormatAllows) {
    const char* const texts[] = {
        "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n",
        "#N Glider\n#C A comment\n#O someone\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!",
        "x=3,y=3,rule=B3/S23\r\nbo$2bo$3o!\r\n",
        "x = 3, y = 3, rule = B3/S23\rbo$2bo$3o!\r",
        "\n  \nx = 3, y = 3, rule = B3/S23\nbo$\n2bo\n$3o\n!",
        "x = 3, y = 3, rule = B3/S23\nb o $ 2b o $ 3o !",
        "x = 3, y = 3, rule = B3/S23\nbo$2bo$\n3\no!", // a break inside a count
        "x = 3, y = 3, rule = B3/S23\n.A$2.B$3C!",     // multi-state letters
        "x = 3, y = 3, rule = B3/S23\nbx$2by$pAqBrC!", // marked and two-letter states
        "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\nanything after the end 1234 x",
        "x = 3, y = 3, rule = B3/S23\n#C a comment among the cells\nbo$2bo$3o!",
        "x = 3, y = 3, rule = B3/S23\nbo3b$2bo$3o2$!", // dead runs and empty rows at the end
        "\xEF\xBB\xBFx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!", // a byte order mark
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const TRlePattern p = Read(text);
        EXPECT_EQ(p.Width, 3);
        EXPECT_EQ(p.Height, 3);
        EXPECT_EQ(p.LivingCells, GliderCells);
        EXPECT_EQ(p.Rule, "B3/S23");
    }
}

TEST(RleReaderTest, KeepsWhatTheHeaderAndCommentsSay) {
    const TRlePattern p = Read("#CXRLE Pos=-5,7 Gen=3\n#C first\n#Csecond\n#N name\n"
                               "x = 4, y = 2, rule = B3/S23:P104,86, other = 1\n4o!");
    EXPECT_EQ(p.Rule, "B3/S23:P104,86");
    EXPECT_EQ(p.Position, (TPatternCell{-5, 7}));
    EXPECT_EQ(p.Comments, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Read("x = 0, y = 0\n!").Rule, std::nullopt);
    EXPECT_EQ(Read("#CXRLE Gen=3\nx = 0, y = 0\n!").Position, std::nullopt);
    // Rows longer than the header says make the pattern as large as they are.
    const TRlePattern grown = Read("x = 1, y = 1\n3o$$o!");
    EXPECT_EQ(grown.Width, 3);
    EXPECT_EQ(grown.Height, 3);
    EXPECT_EQ(Read("x = 5, y = 4\n!").Width, 5);
}

// A file of nothing but comments keeps a bounded few of them, so their cost does not grow with
// the file: a 64 MiB file of "#C" lines once took over a gigabyte.
TEST(RleReaderTest, WhatCommentsKeepIsBoundedHoweverManyTheFileHas) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "#C line " + std::to_string(i) + "\n";
    const TRlePattern p =
        Read("#C " + std::string(1 << 20, 'c') + "\n" + text + "x = 1, y = 1\no!");
    ASSERT_EQ(p.Comments.size(), MaxKeptComments);
    EXPECT_EQ(p.Comments[0], std::string(MaxCommentBytes, 'c'));
    EXPECT_EQ(p.Comments[1], "line 0");
    EXPECT_EQ(p.Comments.back(), "line " + std::to_string(MaxKeptComments - 2));
    EXPECT_EQ(p.LivingCells, (std::vector<TPatternCell>{{0, 0}}));
}

TEST(RleReaderTest, MalformedTextGivesItsLineAndColumn) {
    const TErrorCase cases[] = {
        {"", 1, 1, "header line"},
        {"#C only a comment\n", 2, 1, "header line"},
        {"bo$2bo$3o!", 1, 1, "header line"},
        {"x = 3 y = 3\nbo!", 1, 7, "\",\" was expected"},
        {"x = three, y = 3\nbo!", 1, 5, "number was expected"},
        {"x = 3, z = 3\nbo!", 1, 8, "\"y = \""},
        {"x = 3, y = -3\nbo!", 1, 12, "number was expected"},
        {"x = 3, y = 3 junk\nbo!", 1, 14, "header line should end"},
        {"x = 3, y = 3\nbo$2bko$3o!", 2, 6, "unexpected \"k\""},
        {"x = 3, y = 3\r\nbo$\r\n2b\x01!", 3, 3, "byte 0x01"},
        {"x = 3, y = 3\nbo$2bo$3o", 2, 10, "without \"!\""},
        {"x = 3, y = 3\nbo$2bo$3", 2, 9, "inside a run count"},
        {"x = 3, y = 3\nbo$2 bo!", 2, 5, "run count must be followed"},
        {"x = 3, y = 3\nbo$0bo!", 2, 4, "run count of 0"},
        {"x = 3, y = 3\n3!", 2, 2, "run count cannot stand before"},
    };
    ExpectErrors(cases, TRleErrorKind::Malformed);
}

TEST(RleReaderTest, APatternLargerThanTheLimitsIsRefusedWithoutBuildingIt) {
    const TErrorCase cases[] = {
        {"x = 107, y = 3\nbo!", 1, 5, "107 cells wide; the board holds at most 106"},
        {"x = 3, y = 89\nbo!", 1, 12, "89 cells high; the board holds at most 88"},
        {"x = 99999999999999999999999, y = 3\nbo!", 1, 5, "cells wide"},
        {"x = 3, y = 3\n106bo$2o!", 2, 5, "wider than the board's 106 cells"},
        {"x = 3, y = 3\n2b999999999999999999o!", 2, 3, "wider than the board's 106 cells"},
        {"x = 3, y = 3\n88$o!", 2, 4, "higher than the board's 88 cells"},
        {"x = 3, y = 3\n99999999999999999999$o!", 2, 22, "higher than"},
    };
    ExpectErrors(cases, TRleErrorKind::TooLarge);
    // A pattern as large as the limits fits; huge dead runs and row counts are no cells.
    EXPECT_EQ(Read("x = 106, y = 88\n87$105bo!").LivingCells,
              (std::vector<TPatternCell>{{105, 87}}));
    EXPECT_EQ(Read("x = 1, y = 1\no99999999999999999999b$99999999999999b!").LivingCells.size(), 1u);
}

} // namespace
} // namespace quorvel
