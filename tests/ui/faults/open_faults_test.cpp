// Opening whatever a user may pick: a folder, a device, a file gone before it is read, files
// cut anywhere in the header, a sparse file of gigabytes, header maxima at the ends of the 32-bit
// range. Each ends with exactly the documented effect on the window, in the error box or
// silently, and quickly: only the records the header asks for are read.

#include "tests/support/special_files.h"
#include "tests/support/test_pipes.h"
#include "tests/ui/faults/faults_fixture.h"

#include <climits>

namespace quorvel::testing {
namespace {

// A header none of the start settings share: rules 5 / 6 / 7, all nine cells counted,
// "Show born blocks" on, colour mode off.
TRecords TestHeader(std::int32_t maxX = SavedMaxX, std::int32_t maxY = SavedMaxY) {
    return {maxX, maxY, 5, 6, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
}

// What the test header changes in the window.
TObservation HeaderChanges() {
    return {{"TrackBar2", "5"},    {"TrackBar3", "6"}, {"TrackBar4", "7"},
            {"Mask", "111111111"}, {"ShowBorn", "on"}, {"BirthCap", "100"}};
}

TObservation With(TObservation changes, const TObservation& more) {
    for (const auto& [name, value] : more) changes[name] = value;
    return changes;
}

// The first `bytes` bytes of a saved board with the test header and two living cells.
void WriteCut(const fs::path& path, std::size_t bytes) {
    TRecords records = TestHeader();
    records.resize(SavedRecordCount, 0);
    records[std::size_t(CellRecordIndex(1, 1, SavedMaxY))] = 1;
    records[std::size_t(CellRecordIndex(99, 81, SavedMaxY))] = 13;
    WriteRecords(path, records);
    fs::resize_file(path, bytes);
}

// Records at chosen record positions of a sparse file of `bytes` bytes; nothing else is stored.
bool WriteSparse(const fs::path& path, std::uint64_t bytes,
                 const std::vector<std::pair<std::int64_t, TRecords>>& runs) {
    std::vector<std::pair<std::uint64_t, std::string>> stored;
    for (const auto& [record, values] : runs) {
        std::string data;
        for (const std::int32_t v : values) data += LittleEndian(v);
        stored.emplace_back(std::uint64_t(record * RecordBytes), data);
    }
    return quorvel::WriteSparse(path, bytes, stored);
}

struct TOpenFault {
    const char* Name;
    // Makes the file and returns the name to choose; nullopt when this file system cannot hold
    // it.
    std::function<std::optional<fs::path>(const fs::path& folder)> Prepare;
    std::function<void(const fs::path& chosen)> AfterDialog;
    TObservation Changes; // all that differs afterwards, errors counted
    const char* Error;    // nullptr: none; "" a message naming the file; else the exact text
};

void PrintTo(const TOpenFault& c, std::ostream* os) {
    *os << c.Name;
}

// The state every case starts from: two cells the files below do not all reach, one of them in
// the part /dev/zero's header covers.
constexpr int ZeroedX = -1, ZeroedY = -1, KeptX = 40, KeptY = 30;
const std::string StartCells = "-1,-1=5 40,30=11 ";

std::function<std::optional<fs::path>(const fs::path&)> Cut(std::size_t bytes) {
    return [bytes](const fs::path& folder) -> std::optional<fs::path> {
        WriteCut(folder / "cut", bytes);
        return folder / "cut";
    };
}

// A file of the system's own; nullopt where the system has none.
std::function<std::optional<fs::path>(const fs::path&)> Given(std::optional<fs::path> path) {
    return [path](const fs::path&) { return path; };
}

std::function<std::optional<fs::path>(const fs::path&)> Records(TRecords records) {
    return [records](const fs::path& folder) -> std::optional<fs::path> {
        WriteRecords(folder / "records", records);
        return folder / "records";
    };
}

// A header with the given maxima, then a whole saved board with one cell at (1, 1).
TRecords HeaderAndBoard(std::int32_t maxX, std::int32_t maxY) {
    TRecords records = TestHeader(maxX, maxY);
    records.resize(SavedRecordCount, 0);
    records[std::size_t(CellRecordIndex(1, 1, SavedMaxY))] = 1;
    return records;
}

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

const TOpenFault OpenFaults[] = {
    {"AFolder",
     [](const fs::path& folder) -> std::optional<fs::path> {
         fs::create_directory(folder / "folder.quorvel");
         return folder / "folder.quorvel";
     },
     nullptr,
     {{"Errors", "1"}},
     ""},
    {"DevNull", Given(NullDevice()), nullptr, {}, nullptr},
    // Endless zeros: the header asks for the cells of x and y from -5 to 0, nothing more.
    {"DevZero",
     Given(ZeroDevice()),
     nullptr,
     {{"TrackBar2", "1"},
      {"TrackBar3", "1"},
      {"TrackBar4", "1"},
      {"Mask", "000000000"},
      {"Cells", "40,30=11 "}},
     nullptr},
    {"AFileRemovedAfterTheDialog",
     Cut(SavedFileBytes),
     [](const fs::path& chosen) { fs::remove(chosen); },
     {{"Errors", "1"}},
     ""},
    {"Bytes0", Cut(0), nullptr, {}, nullptr},
    {"Bytes3", Cut(3), nullptr, {}, nullptr},
    {"Bytes4", Cut(4), nullptr, {{"Errors", "1"}}, "Read beyond end of file"},
    {"Bytes63", Cut(63), nullptr, With(HeaderChanges(), {{"Errors", "1"}}),
     "Read beyond end of file"},
    {"Bytes64", Cut(64), nullptr, HeaderChanges(), nullptr},
    {"Bytes65", Cut(65), nullptr, HeaderChanges(), nullptr},
    {"WholeFile", Cut(SavedFileBytes), nullptr,
     With(HeaderChanges(), {{"Cells", "1,1=1 99,81=13 "}}), nullptr},
    // The board's records at the start of a 6 GiB file; the rest is never read.
    {"SparseGigabytes",
     [](const fs::path& folder) -> std::optional<fs::path> {
         TRecords board = TestHeader();
         board.resize(SavedRecordCount, 0);
         board[std::size_t(CellRecordIndex(1, 1, SavedMaxY))] = 1;
         board[std::size_t(CellRecordIndex(100, 82, SavedMaxY))] = 4;
         if (!WriteSparse(folder / "sparse", 6 * GiB, {{0, board}, {SavedRecordCount, {9, 9}}}))
             return std::nullopt;
         return folder / "sparse";
     },
     nullptr, With(HeaderChanges(), {{"Cells", "1,1=1 "}, {"Outer", "100,82=4 "}}), nullptr},
    // Columns of 2^31 + 5 records: the second column starts 8 GiB into the file, the third
    // lies beyond its end.
    {"SparseLongestColumns",
     [](const fs::path& folder) -> std::optional<fs::path> {
         const std::int64_t second = CellRecordIndex(-4, BoardMinY, INT_MAX);
         TRecords column(BoardRows, 0);
         column[std::size_t(0 - BoardMinY)] = 7; // (-4, 0)
         TRecords first(BoardRows, 0);
         first[std::size_t(3 - BoardMinY)] = 2; // (-5, 3)
         if (!WriteSparse(
                 folder / "long", std::uint64_t(second + 2 * BoardRows) * RecordBytes,
                 {{0, TestHeader(INT_MAX, INT_MAX)}, {HeaderRecordCount, first}, {second, column}}))
             return std::nullopt;
         return folder / "long";
     },
     nullptr, With(HeaderChanges(), {{"Cells", "-4,0=7 -1,-1=5 40,30=11 "}, {"Outer", "-5,3=2 "}}),
     nullptr},
    {"MaximaBothLowest", Records(HeaderAndBoard(INT_MIN, INT_MIN)), nullptr, HeaderChanges(),
     nullptr},
    {"MaxXLowest", Records(HeaderAndBoard(INT_MIN, SavedMaxY)), nullptr, HeaderChanges(), nullptr},
    {"MaxYLowest", Records(HeaderAndBoard(SavedMaxX, INT_MIN)), nullptr, HeaderChanges(), nullptr},
    {"MaxXJustBelowTheBoard", Records(HeaderAndBoard(BoardMinX - 1, SavedMaxY)), nullptr,
     HeaderChanges(), nullptr},
    // The file ends after the board's columns: the loading stops there.
    {"MaxXHighest", Records(HeaderAndBoard(INT_MAX, SavedMaxY)), nullptr,
     With(HeaderChanges(), {{"Cells", "1,1=1 "}}), nullptr},
    // Columns of 2^31 + 5 records: the first one's rows beyond the board are skipped, and the
    // file ends long before the second.
    {"MaxYHighest",
     [](const fs::path& folder) -> std::optional<fs::path> {
         TRecords records = TestHeader(SavedMaxX, INT_MAX);
         records.resize(HeaderRecordCount + 3 * BoardRows, 9);
         records[HeaderRecordCount + 3] = 2; // (-5, -2)
         for (int y = BoardMinY; y <= BoardMaxY; ++y)
             if (y != -2) records[std::size_t(HeaderRecordCount + y - BoardMinY)] = 0;
         WriteRecords(folder / "records", records);
         return folder / "records";
     },
     nullptr, With(HeaderChanges(), {{"Outer", "-5,-2=2 "}}), nullptr},
};

class OpenFaultTest : public TFaultsFixture, public ::testing::WithParamInterface<TOpenFault> {};

TEST_P(OpenFaultTest, GivesTheDocumentedOutcomeAndNothingElse) {
    const TOpenFault& c = GetParam();
    OpenWindow();
    Form->Board.Cells(ZeroedX, ZeroedY) = 5;
    Form->Board.Cells(KeptX, KeptY) = 11;
    Form->Button4->Click();
    Settle();
    const std::optional<fs::path> chosen = c.Prepare(Folder());
    if (!chosen) GTEST_SKIP() << "the file system cannot hold this file";
    const TObservation before = Observation();
    ASSERT_EQ(before.at("Cells"), StartCells);

    Form->OpenDialog1->SetAnswerer(Answer(*chosen, [&c, &chosen] {
        if (c.AfterDialog) c.AfterDialog(*chosen);
    }));
    Form->SpeedButton1->Click();
    Settle();

    EXPECT_EQ(Differences(before, Observation()), c.Changes);
    if (!c.Error) {
        EXPECT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    } else if (*c.Error) {
        EXPECT_EQ(Errors.Messages, QStringList{QString::fromUtf8(c.Error)});
    } else {
        ASSERT_EQ(Errors.Messages.size(), 1);
        EXPECT_TRUE(Errors.Messages[0].contains(QString::fromStdString(chosen->string())))
            << Errors.Messages[0].toStdString();
    }
}

class OpenFromPipeTest : public TFaultsFixture {};

// A program that feeds a pipe a few bytes at a time must not hold the window for as long as it
// likes: the read has one deadline, then the error box, while the writer is still at it. What
// came before the deadline stays applied, as with any read that fails part of the way.
TEST_F(OpenFromPipeTest, PipeFedSlowlyEndsInTheErrorBoxAtTheDeadline) {
    OpenWindow();
    TRecords records = TestHeader();
    records.resize(SavedRecordCount, 1);
    std::string bytes;
    for (const std::int32_t v : records) bytes += LittleEndian(v);
    const TTricklingPipeWriter writer(Folder(), bytes);
    const fs::path pipe = writer.Path();

    Form->OpenDialog1->SetAnswerer(Answer(pipe, nullptr));
    Form->SpeedButton1->Click();
    Settle();

    EXPECT_TRUE(writer.Feeding()) << "the window waited for the writer to stop";
    EXPECT_EQ(Errors.Messages,
              QStringList{QString::fromStdString("Cannot read file \"" + pipe.string() +
                                                 "\". Resource temporarily unavailable")});
    EXPECT_EQ(Form->TrackBar2->Position(), 5) << "the header came before the deadline";
}

#ifndef _WIN32
// A writer that opens the pipe after the window has is waited for; one that has not come by the
// deadline ends in the error box and changes nothing.
TEST_F(OpenFromPipeTest, WriterThatComesLateIsWaitedForUntilTheDeadline) {
    OpenWindow();
    TRecords records = TestHeader();
    records.resize(SavedRecordCount, 0);
    std::string bytes;
    for (const std::int32_t v : records) bytes += LittleEndian(v);
    {
        const TLatePipeWriter writer(Folder(), bytes, std::chrono::milliseconds(300));
        Form->OpenDialog1->SetAnswerer(Answer(writer.Path(), nullptr));
        Form->SpeedButton1->Click();
        Settle();
    }
    EXPECT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    EXPECT_EQ(Form->TrackBar2->Position(), 5);

    const TObservation before = Observation();
    const TLatePipeWriter absent(Folder(), bytes, std::chrono::minutes(1));
    Form->OpenDialog1->SetAnswerer(Answer(absent.Path(), nullptr));
    Form->SpeedButton1->Click();
    Settle();
    EXPECT_EQ(Errors.Messages,
              QStringList{QString::fromStdString("Cannot read file \"" + absent.Path().string() +
                                                 "\". Resource temporarily unavailable")});
    EXPECT_EQ(Differences(before, Observation()), (TObservation{{"Errors", "1"}}));
}
#endif

INSTANTIATE_TEST_SUITE_P(Faults, OpenFaultTest, ::testing::ValuesIn(OpenFaults),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace quorvel::testing
