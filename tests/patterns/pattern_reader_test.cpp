/*
 * Checks how ReadPattern turns a stream of four-byte little-endian records into calls on a target,
 * cells on a board and paint requests on a sink. A file has 16 header records, two maxima, three
 * rule positions and eleven flags, followed by the cells column by column. Most tests build
 * records, write them to a scratch file, read it and hand the same records to ExpectBoardFrom,
 * which works out every cell and paint on its own. Others feed the reader from memory, sparse
 * files and pipes to fix where it stops, what it skips and which failures it reports.
 */
#include "patterns/file_access.h"
#include "patterns/memory_pattern_target.h"
#include "patterns/pattern_error.h"
#include "patterns/pattern_reader.h"
#include "tests/support/pattern_test_files.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_pipes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using testing::StartHeader;
using ::testing::StartsWith;
using testing::TPaintRequest;
using testing::TPipeWriter;
using testing::TRecordingSink;
using testing::TRecords;
using testing::WriteRecords;

// One call the reader made on its target, with the number of paint requests issued before it.
struct TTargetCall {
    enum TKind { Rule, Flag, Colours } Kind;
    int Which = 0;
    std::int32_t Value = 0;
    // Takes part in the defaulted comparison, so expected calls with 0 here also demand that the
    // call came before the first paint.
    std::size_t PaintsBefore = 0;
    bool operator==(const TTargetCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TTargetCall& c) {
    return os << "{kind " << c.Kind << ", which " << c.Which << ", value " << c.Value << ", after "
              << c.PaintsBefore << " paints}";
}

// Stands in for the window: logs every call and, like its colour-mode handler, selects white
// cells on black whenever the colour-mode box changes.
class TLoggingTarget final : public TPatternTarget {
public:
    // Keeps a reference to the sink, which must outlive this target. The fixture declares the sink
    // first for that reason.
    explicit TLoggingTarget(const TRecordingSink& sink) : Sink(sink) {}

    void SetRulePosition(TRuleSlider which, std::int32_t value) override {
        Calls.push_back({TTargetCall::Rule, static_cast<int>(which), value, Sink.Requests.size()});
    }
    void SetFlag(TPatternFlag which, bool checked) override {
        Calls.push_back(
            {TTargetCall::Flag, static_cast<int>(which), checked, Sink.Requests.size()});
        // Compares with the mode held so far, so a header that repeats the current mode leaves
        // custom colours alone.
        if (which == TPatternFlag::ColourMode && checked != Colours.ColourMode)
            Colours = {checked, clWhite, clBlack};
    }
    TPatternPaintColours CurrentPaintColours() const override {
        // The query is logged as well, which lets tests see when and how often the reader asks for
        // colours. Calls is mutable because this method is const.
        Calls.push_back({TTargetCall::Colours, 0, 0, Sink.Requests.size()});
        return Colours;
    }

    mutable std::vector<TTargetCall> Calls;
    TPatternPaintColours Colours{false, clBlack, clSilver};

private:
    const TRecordingSink& Sink;
};

// The calls that the first `count` records of `header` must cause, in file order.
std::vector<TTargetCall> HeaderCalls(const TRecords& header, std::size_t count) {
    // Records 0 and 1 are the maxima and cause no call. A count of 7 therefore gives three rule
    // calls and two flag calls.
    std::vector<TTargetCall> calls;
    for (std::size_t r = 2; r < count && r < 5; ++r)
        calls.push_back({TTargetCall::Rule, static_cast<int>(r - 2), header[r], 0});
    // A flag is checked by the value 1 alone; 2 and -1 clear it. Rule values above are passed on
    // as they stand, since clamping is left to the target.
    for (std::size_t r = 5; r < count && r < 16; ++r)
        calls.push_back({TTargetCall::Flag, static_cast<int>(r - 5), header[r] == 1, 0});
    return calls;
}

// Gives the records as the bytes a file would hold, four for each record, for sources that are not
// files.
std::string Bytes(const TRecords& records) {
    std::string bytes;
    for (const std::int32_t v : records) bytes += testing::LittleEndian(v);
    return bytes;
}

// Holds one board, sink and target that the cases of a test share. A test with several cases calls
// Reset before each one, otherwise cells and logged calls of the previous case would count towards
// the next.
class PatternReaderTest : public ::testing::Test {
protected:
    // A negative value that the tests do not store, so a cell still holding it was not written.
    // Zero would not do, as it is a valid dead cell.
    static constexpr std::int32_t Untouched = -77;

    PatternReaderTest() { Reset(); }

    // Leaves target.Colours as the last read set them. A test that depends on the starting colours
    // must assign them itself.
    void Reset() {
        board.Cells.Fill(Untouched);
        board.BornMarks.Fill(1);
        board.DyingMarks.Fill(1);
        sink.Requests.clear();
        target.Calls.clear();
    }

    // The trailing bytes, fewer than four in these tests, form an incomplete record at the end of
    // the file.
    void Read(const TRecords& records, int trailingBytes = 0) {
        WriteRecords(file, records, trailingBytes);
        ReadPattern(file, target, board, palette, sink);
    }

    // Holds the board to the file: a cell inside the file's rectangle whose record the file
    // holds has that value, every other cell is untouched; each stored cell was painted once,
    // X-major, in the colour its value asks for; the marks are never touched.
    void ExpectBoardFrom(const TRecords& records, const TPatternPaintColours& colours) {
        // Widened to 64 bits because a maximum may be INT_MAX, and the column length maxY + 6
        // would then overflow an int.
        const std::int64_t maxX = records[0], maxY = records[1];
        std::vector<TPaintRequest> paints;
        for (int x = BoardMinX; x <= BoardMaxX; ++x)
            for (int y = BoardMinY; y <= BoardMaxY; ++y) {
                // Rows run from -5 to maxY, so a column takes maxY + 6 records after the 16 of the
                // header. With maxY = 82 that is 88, and cell (-4, -5) is record 16 + 88 = 104.
                const std::int64_t r = 16 + (x + 5) * (maxY + 6) + (y + 5);
                // The two bounds are tested before the record number. For very negative maxima r
                // can be negative, but then the bounds have already made stored false and
                // records[r] is not read.
                const bool stored = x <= maxX && y <= maxY && r < std::int64_t(records.size());
                const std::int32_t v = stored ? records[r] : Untouched;
                ASSERT_EQ(board.Cells(x, y), v) << "cell (" << x << ", " << y << ")";
                ASSERT_EQ(board.BornMarks(x, y), 1);
                ASSERT_EQ(board.DyingMarks(x, y), 1);
                // A negative value is stored but falls through both conditions, so no paint is
                // expected for it.
                if (stored && v > 0)
                    paints.push_back({x, y, colours.ColourMode ? palette[v] : colours.CellColour});
                if (stored && v == 0) paints.push_back({x, y, colours.BackgroundColour});
            }
        // Comparing whole vectors holds the order and number of requests too, so a cell painted
        // twice or out of turn fails.
        EXPECT_EQ(sink.Requests, paints);
    }

    // Maxima one below the board's smallest coordinates make the file's rectangle empty, so no
    // cell counts as stored and the colours do not matter. Two records are enough, because the
    // others are not looked at.
    void ExpectBoardUntouched() { ExpectBoardFrom({BoardMinX - 1, BoardMinY - 1}, {}); }

    // A header with `maxX` and `maxY`, then cell records numbered by their record index, so a
    // value that lands in the wrong place shows where it came from.
    static TRecords NumberedFile(std::int32_t maxX, std::int32_t maxY, std::size_t cellRecords) {
        TRecords records = StartHeader();
        records[MaxXRecord] = maxX;
        records[MaxYRecord] = maxY;
        // The first cell record gets the value 16. All the values are positive, so every stored
        // cell also has to be painted.
        for (std::size_t i = 0; i < cellRecords; ++i)
            records.push_back(static_cast<std::int32_t>(records.size()));
        return records;
    }

    TScratchFolder folder;
    const std::filesystem::path file = folder / "board.quorvel";
    TBoard board;
    TRecordingSink sink;
    // Binds to the sink declared just above; members are built in order of declaration, so the
    // sink must stay before this line.
    TLoggingTarget target{sink};
    const TAgePalette palette = StartAgePalette();
};

// An incomplete first record is treated as an empty file and gives no error. One whole record is
// already enough to make a short header fail, as the next test shows.
TEST_F(PatternReaderTest, FileShorterThanOneRecordChangesNothing) {
    for (int bytes = 0; bytes <= 3; ++bytes) {
        Reset();
        EXPECT_NO_THROW(Read({}, bytes)) << bytes << " bytes";
        EXPECT_TRUE(target.Calls.empty()) << bytes << " bytes";
        ExpectBoardUntouched();
    }
}

TEST_F(PatternReaderTest, FileEndingInsideTheHeaderAppliesItsRecordsThenFails) {
    const TRecords header = {100, 82, 5, 0, 9, 1, 0, 2, 1, 1, 0, 1, -1, 1, 1, 1};
    // Stops at 15 records, one short of a whole header. With 1 or 2 records no call is expected,
    // yet the read must still fail.
    for (std::size_t count = 1; count < 16; ++count)
        for (int trailingBytes : {0, 3}) {
            Reset();
            const TRecords present(header.begin(), header.begin() + count);
            try {
                Read(present, trailingBytes);
                ADD_FAILURE() << count << " records read without an error";
            } catch (const TPatternFileError& e) {
                EXPECT_STREQ(e.what(), "Read beyond end of file");
            }
            // The list has no Colours entry, so the reader must not ask for colours when the
            // header breaks off.
            EXPECT_EQ(target.Calls, HeaderCalls(header, count)) << count << " records";
            ExpectBoardUntouched();
        }
}

TEST_F(PatternReaderTest, WholeHeaderWithoutCellsAppliesEveryRecordAndChangesNoCell) {
    const TRecords header = {100, 82, 5, 0, 9, 1, 0, 2, 1, 1, 0, 1, -1, 1, 1, 0};
    Read(header);
    std::vector<TTargetCall> calls = HeaderCalls(header, 16);
    // The colours are asked for once, after the last flag, even when no cell follows.
    calls.push_back({TTargetCall::Colours, 0, 0, 0});
    EXPECT_EQ(target.Calls, calls);
    ExpectBoardFrom(header, target.Colours);
}

TEST_F(PatternReaderTest, FileEndingAmongTheCellsKeepsWhatItRead) {
    // The counts end the file after one cell, after exactly one column of 88, inside the twelfth
    // column, and one record short of the full 9328. Incomplete records after them are dropped
    // without an error, unlike in the header.
    for (std::size_t cells : {1, 88, 1000, 9327})
        for (int trailingBytes : {0, 1, 2, 3}) {
            Reset();
            const TRecords records = NumberedFile(100, 82, cells);
            EXPECT_NO_THROW(Read(records, trailingBytes));
            ExpectBoardFrom(records, target.Colours);
        }
}

TEST_F(PatternReaderTest, MemoryTargetClampsRulesAndChecksOnlyExactOnes) {
    // Rules 0, 9 and INT_MIN clamp to 1, 8 and 1. Among the flags, 2, -1 and 256 would pass a test
    // for non-zero, and 0x101 would pass if cut down to its low byte; all must stay unchecked.
    TRecords records = {100, 82, 0, 9, INT_MIN, 1, 0, 2, -1, 256, 1, INT_MIN, 0x101, 1, 1, 2};
    WriteRecords(file, records);
    TMemoryPatternTarget memory;
    ReadPattern(file, memory, board, palette, sink);
    TPatternSettings expected;
    expected.Rules = {1, 8, 1, {true, false, false, false, false, true, false, false, true}};
    expected.ShowBorn = true;
    expected.ColourMode = false;
    EXPECT_EQ(memory.Settings, expected);

    // The second read goes into the same target, so its values must replace those of the first.
    // INT_MAX clamps to 8, while 4 lies in range and is kept.
    records[2] = INT_MAX;
    records[3] = 4;
    WriteRecords(file, records);
    ReadPattern(file, memory, board, palette, sink);
    EXPECT_EQ(memory.Settings.Rules.BirthNeighbours, 8);
    EXPECT_EQ(memory.Settings.Rules.DeadAbove, 4);
}

// As the window's colour-mode box: a change, on or off, selects white cells on black before the
// cells are painted; no change and no other flag touches the colours.
TEST_F(PatternReaderTest, MemoryTargetSwitchesColoursOnAChangeOfColourMode) {
    struct TCase {
        bool ColourModeBefore;
        std::int32_t ColourModeRecord;
        TPatternPaintColours After;
    };
    const TCase cases[] = {
        {false, 1, {true, clWhite, clBlack}},
        {true, 0, {false, clWhite, clBlack}},
        {false, 0, {false, clYellow, clTeal}},
        {true, 1, {true, clYellow, clTeal}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ColourModeBefore);
        Reset();
        TRecords records = StartHeader();
        records[FlagRecord(TPatternFlag::ColourMode)] = c.ColourModeRecord;
        // Checked in every case, so the last two cases also prove that these flags leave yellow on
        // teal as it was.
        for (const TPatternFlag other : {TPatternFlag::ShowBorn, TPatternFlag::C})
            records[FlagRecord(other)] = 1;
        // One dead and one live cell, so that both the background and the cell colour reach the
        // sink.
        records.insert(records.end(), {0, 2});
        WriteRecords(file, records);
        TMemoryPatternTarget memory;
        // The old mode and colours must be in place before the read, since the switch depends on
        // comparing the record with the mode held.
        memory.Settings.ColourMode = c.ColourModeBefore;
        memory.CellColour = clYellow;
        memory.BackgroundColour = clTeal;
        ReadPattern(file, memory, board, palette, sink);
        EXPECT_EQ(memory.CurrentPaintColours(), c.After);
        ExpectBoardFrom(records, c.After);
    }
}

TEST_F(PatternReaderTest, CellsAreStoredAsTheyAreAndPaintedByValue) {
    // Covers the background for 0, ages on both sides of 13, and negative values, which are stored
    // but not painted. The 2 at the end shows that reading goes on after them.
    const TRecords values = {0, 1, 12, 13, 14, INT_MAX, -1, INT_MIN, 2};
    for (const bool colourMode : {false, true}) {
        Reset();
        TRecords records = StartHeader();
        records[FlagRecord(TPatternFlag::ColourMode)] = colourMode;
        records.insert(records.end(), values.begin(), values.end());
        TMemoryPatternTarget memory;
        memory.CellColour = clYellow;
        memory.BackgroundColour = clTeal;
        WriteRecords(file, records);
        ReadPattern(file, memory, board, palette, sink);
        ExpectBoardFrom(records, memory.CurrentPaintColours());
        if (colourMode) { // 13 and above take the thirteenth colour, never a read outside
            // Request 4 belongs to the fifth value, 14, at y = -5 + 4 = -1. The index matches the
            // value's place because no negative value comes before it.
            EXPECT_EQ(sink.Requests[4], (TPaintRequest{-5, -1, Age13Colour}));
        }
    }
}

TEST_F(PatternReaderTest, CellsArePaintedInTheColoursTheHeaderLeft) {
    struct TCase {
        bool ColourModeBefore;
        std::int32_t ColourModeRecord;
        std::vector<TPaintRequest> Paints;
    };
    const TCase cases[] = {
        {true, 0, {{-5, -5, clWhite}, {-5, -4, clBlack}}},
        {false, 1, {{-5, -5, clNavy}, {-5, -4, clBlack}}},
    };
    for (const TCase& c : cases) {
        Reset();
        // Black on silver appears in neither expected list, so colours fetched before the header
        // was applied would show at once. Reset does not restore these colours, so each case sets
        // them.
        target.Colours = {c.ColourModeBefore, clBlack, clSilver};
        TRecords records = StartHeader();
        records[FlagRecord(TPatternFlag::ColourMode)] = c.ColourModeRecord;
        records.insert(records.end(), {2, 0});
        Read(records);
        EXPECT_EQ(sink.Requests, c.Paints);
        // Three rules, eleven flags and one query for colours make 15. The query must be the last
        // call, and no paint may come before any of them.
        ASSERT_EQ(target.Calls.size(), 15u);
        EXPECT_EQ(target.Calls.back().Kind, TTargetCall::Colours);
        for (const TTargetCall& call : target.Calls) EXPECT_EQ(call.PaintsBefore, 0u) << call;
    }
}

TEST_F(PatternReaderTest, ShortColumnsFillOnlyTheirRows) {
    // With maxY = 10 a column holds 16 records, for rows -5 to 10, and the next column follows
    // directly. A reader that assumed 88 rows would shift every column after the first.
    const TRecords records = NumberedFile(100, 10, 106 * 16);
    Read(records);
    ExpectBoardFrom(records, target.Colours);
    // The last cell record is number 16 + 1696 - 1 = 1711, and its value equals its number.
    EXPECT_EQ(board.Cells(100, 10), 16 + 106 * 16 - 1);
    EXPECT_EQ(board.Cells(100, 11), Untouched);
}

TEST_F(PatternReaderTest, MaximaBeyondTheBoardStoreOnlyWhatFits) {
    struct TCase {
        std::int32_t MaxX, MaxY;
        std::size_t CellRecords;
    };
    // With MaxY = 200 a column holds 206 records, of which 88 fit and 118 must be passed over. The
    // 3000 records end 116 into the fifteenth column, so the file runs out inside that surplus.
    // With INT_MAX and 200 records this already happens in the first column.
    const TCase cases[] = {
        {500, 200, 506 * 206}, {100, 200, 106 * 206},    {500, 82, 506 * 88},
        {500, 200, 3000},      {INT_MAX, 82, 9328 + 50}, {INT_MAX, INT_MAX, 200},
    };
    for (const TCase& c : cases) {
        Reset();
        SCOPED_TRACE(::testing::Message() << "MaxX " << c.MaxX << ", MaxY " << c.MaxY);
        const TRecords records = NumberedFile(c.MaxX, c.MaxY, c.CellRecords);
        Read(records);
        ExpectBoardFrom(records, target.Colours);
    }
}

TEST_F(PatternReaderTest, NegativeMaximaReadNoMoreThanTheirRectangle) {
    // A maximum of -6 leaves no row or column, and -5 leaves exactly one. {3, -5} therefore has
    // nine columns of one record each. INT_MIN must count as empty too, although its size works
    // out negative.
    const std::pair<std::int32_t, std::int32_t> maxima[] = {
        {-6, 82}, {100, -6}, {INT_MIN, INT_MIN}, {100, INT_MIN}, {-5, -5}, {-5, 82}, {3, -5},
    };
    for (const auto& [maxX, maxY] : maxima) {
        Reset();
        SCOPED_TRACE(::testing::Message() << "MaxX " << maxX << ", MaxY " << maxY);
        // The file holds 9328 cell records whatever the maxima say, so a reader that ignores the
        // rectangle has plenty to store wrongly.
        const TRecords records = NumberedFile(maxX, maxY, 9328);
        Read(records);
        ExpectBoardFrom(records, target.Colours);
    }
}

// With MaxY = INT_MAX a column holds 2^31 + 5 records, so the second column starts beyond what
// 32 bits can count. A sparse file puts records there without taking the space.
TEST_F(PatternReaderTest, ColumnPositionsDoNotOverflow) {
    TRecords records = StartHeader();
    records[MaxXRecord] = INT_MAX;
    records[MaxYRecord] = INT_MAX;
    for (int y = -5; y <= 82; ++y) records.push_back(1000 + y);
    WriteRecords(file, records);
    // The brace form makes the sum 64 bits wide, as INT_MAX + 6 does not fit an int. The result is
    // record 2147483669, slightly over 8 GiB into the file once multiplied by four.
    const std::int64_t secondColumn = 16 + (std::int64_t{INT_MAX} + 6);
    {
        // Opening for both input and output keeps the records already written; output alone would
        // truncate the file. The block closes the stream, and so flushes it, before the read.
        std::ofstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(secondColumn * 4);
        for (std::int32_t v : {5, 6, 7}) out << testing::LittleEndian(v);
    }
    ReadPattern(file, target, board, palette, sink);
    for (int y = -5; y <= 82; ++y) ASSERT_EQ(board.Cells(-5, y), 1000 + y);
    EXPECT_EQ(board.Cells(-4, -5), 5);
    EXPECT_EQ(board.Cells(-4, -4), 6);
    EXPECT_EQ(board.Cells(-4, -3), 7);
    // The file ends after three records of the second column, so the fourth cell and the third
    // column stay as they were.
    EXPECT_EQ(board.Cells(-4, -2), Untouched);
    EXPECT_EQ(board.Cells(-3, -5), Untouched);
    EXPECT_EQ(sink.Requests.size(), 88u + 3u);
}

// Counts the bytes the reader takes from a source.
class TCountingSource final : public TByteSource {
public:
    explicit TCountingSource(TByteSource& inner) : inner_(inner) {}
    std::size_t Read(std::span<unsigned char> buffer) override {
        const std::size_t n = inner_.Read(buffer);
        BytesRead += n;
        return n;
    }
    // Skipped bytes are not added to BytesRead, so the count tells passing over a surplus from
    // reading it.
    void Skip(std::uint64_t count) override { inner_.Skip(count); }

    std::uint64_t BytesRead = 0;

private:
    TByteSource& inner_;
};

// A sparse file of gigabytes reads as zeros after what was written, and costs only the bytes the
// header asks for.
TEST_F(PatternReaderTest, HugeSparseFileReadsOnlyWhatTheHeaderAsksFor) {
    struct TCase {
        std::int32_t MaxX, MaxY;
        std::uint64_t BytesRead;
        std::size_t Paints;
    };
    // The first four cases store the whole board, 16 header records and 9328 cells, and must read
    // no more than that. Since zeros are dead cells, each one is painted in the background colour.
    // A MaxX of -6 has no cells, so the reading ends with the header.
    const TCase cases[] = {
        {100, 82, SavedFileBytes, BoardCellCount},
        {INT_MAX, 82, SavedFileBytes, BoardCellCount},
        {100, 1000, SavedFileBytes, BoardCellCount},
        {INT_MAX, 100000, SavedFileBytes, BoardCellCount},
        {-6, 82, HeaderRecordCount * RecordBytes, 0},
    };
    for (const TCase& c : cases) {
        Reset();
        SCOPED_TRACE(::testing::Message() << "MaxX " << c.MaxX << ", MaxY " << c.MaxY);
        TRecords header = StartHeader();
        header[MaxXRecord] = c.MaxX;
        header[MaxYRecord] = c.MaxY;
        WriteRecords(file, header);
        // The shift is done in std::uintmax_t because 8 << 30 does not fit a 32-bit int.
        std::filesystem::resize_file(file, std::uintmax_t{8} << 30);
        TFileSource source(file);
        TCountingSource counting(source);
        ReadPattern(counting, target, board, palette, sink);
        EXPECT_EQ(counting.BytesRead, c.BytesRead);
        EXPECT_EQ(sink.Requests.size(), c.Paints);
    }
}

// The same bytes give the same board, paints, header calls and error from memory as from a file.
TEST_F(PatternReaderTest, MemoryReadsLikeAFile) {
    struct TResult {
        std::array<std::int32_t, BoardCellCount> Cells;
        std::vector<TPaintRequest> Paints;
        std::vector<TTargetCall> Calls;
        std::string Error;
        bool operator==(const TResult&) const = default;
    };
    // Starts each reading from a reset fixture and copies everything it left behind, so two
    // sources can be compared as values. An error becomes text in the result, and the effects up
    // to that point are still collected.
    const auto readWith = [this](auto read) {
        Reset();
        TResult result;
        try {
            read();
        } catch (const TPatternFileError& e) {
            result.Error = e.what();
        }
        result.Cells = board.Cells.Data;
        result.Paints = sink.Requests;
        result.Calls = target.Calls;
        return result;
    };
    const TRecords files[] = {
        {},
        {100, 82, 4},
        StartHeader(),
        NumberedFile(100, 82, 9328),
        NumberedFile(100, 82, 9000),
        NumberedFile(100, 10, 106 * 16),
        NumberedFile(500, 200, 506 * 206),
        NumberedFile(100, 200, 3000),
        NumberedFile(-5, INT_MAX, 200),
    };
    for (const TRecords& records : files)
        for (int trailingBytes : {0, 3}) {
            SCOPED_TRACE(::testing::Message() << records.size() << " records");
            const std::string text = Bytes(records) + std::string(trailingBytes, '\x7F');
            // The span only views text, which must stay alive until the read from memory is done.
            const std::span bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
            const TResult fromFile = readWith([&] { Read(records, trailingBytes); });
            const TResult fromMemory = readWith([&] {
                TMemorySource source(bytes);
                ReadPattern(source, target, board, palette, sink);
            });
            EXPECT_TRUE(fromMemory == fromFile);
            // An error is expected just for a header that has begun but is not complete. An empty
            // list stays without one even with three trailing bytes, as they do not make a record.
            EXPECT_EQ(fromMemory.Error,
                      records.size() < 16 && !records.empty() ? ReadBeyondEndOfFile : "");
        }
}

TEST_F(PatternReaderTest, FailuresNameTheFileAndTheReason) {
    const std::filesystem::path missing = folder / "missing.quorvel";
    try {
        ReadPattern(missing, target, board, palette, sink);
        ADD_FAILURE() << "a missing file was read";
    } catch (const TPatternFileError& e) {
        EXPECT_THAT(e.what(), StartsWith("Cannot open file \"" + missing.string() + "\". "));
        EXPECT_THAT(e.what(), HasSubstr("No such file or directory"));
    }
    try {
        ReadPattern(folder.Path, target, board, palette, sink);
        ADD_FAILURE() << "a folder was read as a file";
    } catch (const TPatternFileError& e) {
        // Checks the part shared by the messages for a failed open and a failed read, so the test
        // does not depend on which step refuses the folder.
        EXPECT_THAT(e.what(), HasSubstr("file \"" + folder.Path.string() + "\". "));
    }
    EXPECT_TRUE(target.Calls.empty());
    ExpectBoardUntouched();
}

// A named pipe whose writer hangs up without a byte reads as an empty file.
TEST_F(PatternReaderTest, NamedPipeWhoseWriterSendsNothingReadsAsEmpty) {
    const testing::TSilentPipe pipe(folder.Path);
    ReadPattern(pipe.Path(), target, board, palette, sink);
    EXPECT_TRUE(target.Calls.empty());
    ExpectBoardUntouched();
}

// A writer that pauses for a moment (a pipe from another program) is waited for.
TEST_F(PatternReaderTest, PipeWhoseWriterPausesIsReadWhole) {
    const TRecords records = NumberedFile(100, 82, 9328);
    const std::string bytes = Bytes(records);
    {
        // The bytes number 37376, so the pause comes after 18689, one byte into a record. The
        // reader must keep that byte and join it to the three that follow.
        const TPipeWriter writer(folder.Path, bytes,
                                 bytes.size() / 2 + 1); // the pause splits a record
        ReadPattern(writer.Path(), target, board, palette, sink);
    }
    ExpectBoardFrom(records, target.Colours);
}

// A pipe cannot seek: the surplus of long columns is read and dropped, and nothing after the
// last column on the board is waited for.
TEST_F(PatternReaderTest, PipeWithMaximaBeyondTheBoardStoresOnlyWhatFits) {
    const std::pair<std::int32_t, std::int32_t> maxima[] = {{100, 200}, {500, 200}, {500, 82}};
    for (const auto& [maxX, maxY] : maxima) {
        Reset();
        SCOPED_TRACE(::testing::Message() << "MaxX " << maxX << ", MaxY " << maxY);
        const TRecords records = NumberedFile(maxX, maxY, std::size_t(maxX + 6) * (maxY + 6));
        {
            const TPipeWriter writer(folder.Path, Bytes(records));
            // For MaxX = 500 the reader is done long before the writer's data ends, and leaving
            // the rest unread must not count as an error.
            EXPECT_NO_THROW(ReadPattern(writer.Path(), target, board, palette, sink));
        }
        ExpectBoardFrom(records, target.Colours);
    }
}

TEST_F(PatternReaderTest, ReadFailingAmongTheCellsKeepsTheCellsReadBeforeIt) {
    const TRecords records = NumberedFile(100, 82, 10);
    const TPipeWriter writer(folder.Path, Bytes(records)); // then silent, never closing
    try {
        ReadPattern(writer.Path(), target, board, palette, sink);
        ADD_FAILURE() << "a pipe with no more data was read to its end";
    } catch (const TPatternFileError& e) {
        EXPECT_THAT(e.what(), StartsWith("Cannot read file \"" + writer.Path().string() + "\". "));
    }
    // The ten cells from (-5, -5) to (-5, 4) arrived before the failure and must be both stored
    // and painted. A silent pipe is an error, whereas a file that ends at the same place is not.
    ExpectBoardFrom(records, target.Colours);
}

// A writer that sends a few bytes now and then never falls silent for long, yet the reading
// has one deadline in all: it fails while the writer is still at it, with the records read
// before the deadline applied.
TEST_F(PatternReaderTest, PipeFedSlowlyFailsAtOneDeadlineForTheWholeRead) {
    const testing::TTricklingPipeWriter writer(folder.Path, Bytes(NumberedFile(100, 82, 9328)));
    try {
        ReadPattern(writer.Path(), target, board, palette, sink);
        ADD_FAILURE() << "a pipe fed for many seconds was read to its end";
    } catch (const TPatternFileError& e) {
        EXPECT_EQ(e.what(), "Cannot read file \"" + writer.Path().string() +
                                "\". Resource temporarily unavailable");
    }
    // Checked while the writer is still in scope; if it had finished by now, the failure would not
    // show that the deadline covers the whole read.
    EXPECT_TRUE(writer.Feeding()) << "the reading waited for the writer to stop";
    // How many records arrive before the deadline depends on timing, so the test asks for some
    // header call and not for an exact list or board.
    EXPECT_FALSE(target.Calls.empty());
}

} // namespace
} // namespace quorvel
