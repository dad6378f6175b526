// Saves that cannot succeed report it in the error box and damage nothing: the old file keeps
// its bytes, a folder or device in the way stays what it was, no hidden work file is left
// behind. A file removed or replaced between the dialog and the write is simply written, and so
// is a file the user may write in a folder that takes no new file.

#include "tests/support/special_files.h"
#include "tests/ui/faults/faults_fixture.h"

#include <map>

namespace quorvel::testing {
namespace {

const std::string OldName = "old.quorvel";
const TRecords OldRecords = {7, 7, 7};

struct TSaveFault {
    const char* Name;
    // Makes the folder ready; a text is why this file system cannot host the case.
    std::function<std::optional<std::string>(TFaultsFixture&)> Prepare;
    std::string Chosen; // in the scratch folder, holding ".quorvel" so nothing is appended
    std::function<void(const fs::path& folder)> AfterDialog;
    bool Fails;
    std::vector<std::string> Kept = {}; // files whose bytes must stay as they were
    std::function<void(const fs::path& chosen)> AlsoCheck = {};
};

void PrintTo(const TSaveFault& c, std::ostream* os) {
    *os << c.Name;
}

std::optional<std::string> WithOldFile(TFaultsFixture& f) {
    WriteRecords(f.Folder() / OldName, OldRecords);
    return std::nullopt;
}

const std::string LongComponent(300, 'n');

const TSaveFault SaveFaults[] = {
    {"OntoAFullDevice",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         // A device node of its own, the same device as /dev/full: the shared one must never
         // be put at risk by a test.
         if (!MakeFullDevice(f.Folder() / "full.quorvel"))
             return "no device that is always full can be made here (Windows has none)";
         return std::nullopt;
     },
     "full.quorvel",
     nullptr,
     true,
     {},
     [](const fs::path& chosen) {
         EXPECT_TRUE(IsDevice(chosen)) << "the device is still there, not a file in its place";
     }},
    {"IntoAMissingFolder", nullptr, "no such folder/pattern.quorvel", nullptr, true},
    {"OntoAFolder",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         fs::create_directory(f.Folder() / "folder.quorvel");
         WriteRecords(f.Folder() / "folder.quorvel" / "inside", OldRecords);
         return std::nullopt;
     },
     "folder.quorvel",
     nullptr,
     true,
     {"folder.quorvel/inside"}},
    {"IntoAFileUsedAsAFolder",
     [](TFaultsFixture& f) { return WithOldFile(f); },
     OldName + "/pattern.quorvel",
     nullptr,
     true,
     {OldName}},
    {"UnderANameTooLong",
     [](TFaultsFixture& f) { return WithOldFile(f); },
     LongComponent + ".quorvel",
     nullptr,
     true,
     {OldName}},
    {"UnderAPathTooLong", nullptr,
     [] {
         std::string path;
         for (int i = 0; i < 20; ++i) path += std::string(250, 'd') + "/";
         return path + "pattern.quorvel";
     }(),
     nullptr, true},
    {"OverAFileRemovedAfterTheDialog", [](TFaultsFixture& f) { return WithOldFile(f); }, OldName,
     [](const fs::path& folder) { fs::remove(folder / OldName); }, false},
    {"OverAFileReplacedAfterTheDialog", [](TFaultsFixture& f) { return WithOldFile(f); }, OldName,
     [](const fs::path& folder) {
         WriteRecords(folder / "other", {1, 2, 3, 4, 5});
         fs::rename(folder / "other", folder / OldName);
     },
     false},
    {"OverAFileReplacedByAFolderAfterTheDialog",
     [](TFaultsFixture& f) { return WithOldFile(f); },
     OldName,
     [](const fs::path& folder) {
         fs::remove(folder / OldName);
         fs::create_directory(folder / OldName);
     },
     true,
     {},
     [](const fs::path& chosen) {
         EXPECT_TRUE(fs::is_directory(chosen));
         EXPECT_TRUE(fs::is_empty(chosen));
     }},
    {"IntoAFolderRemovedAfterTheDialog",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         fs::create_directory(f.Folder() / "sub");
         WriteRecords(f.Folder() / "sub" / OldName, OldRecords);
         return std::nullopt;
     },
     "sub/" + OldName, [](const fs::path& folder) { fs::remove_all(folder / "sub"); }, true},
    {"OverAnImmutableFile",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         WithOldFile(f);
         if (!f.Freeze(f.Folder() / OldName)) return "the file system has no immutable files";
         return std::nullopt;
     },
     OldName,
     nullptr,
     true,
     {OldName}},
    {"IntoAnImmutableFolder",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         fs::create_directory(f.Folder() / "frozen");
         WriteRecords(f.Folder() / "frozen" / OldName, OldRecords);
         if (!f.Freeze(f.Folder() / "frozen")) return "the file system has no immutable folders";
         return std::nullopt;
     },
     "frozen/" + OldName, nullptr, false}, // the file itself may be written: it is, in place
    {"NewFileIntoAnImmutableFolder",
     [](TFaultsFixture& f) -> std::optional<std::string> {
         fs::create_directory(f.Folder() / "frozen");
         if (!f.Freeze(f.Folder() / "frozen")) return "the file system has no immutable folders";
         return std::nullopt;
     },
     "frozen/" + OldName, nullptr, true},
};

class SaveFaultTest : public TFaultsFixture, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(SaveFaultTest, FailsInTheErrorBoxOrWritesTheBoardAndDamagesNothing) {
    const TSaveFault& c = GetParam();
    OpenWindow();
    Form->Board.Cells(1, 1) = 1;
    Form->Board.Cells(50, 40) = 9;
    Form->TrackBar2->SetPosition(6);

    // The same board saved where nothing goes wrong: what a successful save must write.
    Form->SaveDialog1->SetAnswerer(Answer(Folder() / "reference.quorvel", nullptr));
    Form->SpeedButton2->Click();
    ASSERT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
    const std::vector<unsigned char> reference = ReadBytes(Folder() / "reference.quorvel");
    ASSERT_EQ(reference.size(), std::size_t(SavedFileBytes));

    if (c.Prepare)
        if (const std::optional<std::string> why = c.Prepare(*this)) GTEST_SKIP() << *why;
    std::map<std::string, std::vector<unsigned char>> kept;
    for (const std::string& name : c.Kept) kept[name] = ReadBytes(In(name));
    const fs::path chosen = In(c.Chosen);
    const fs::path folder = chosen.parent_path();
    const std::vector<std::string> before = Listing(folder);
    const TObservation state = Observation();

    const fs::path scratch = Folder();
    Form->SaveDialog1->SetAnswerer(Answer(chosen, [&c, scratch] {
        if (c.AfterDialog) c.AfterDialog(scratch);
    }));
    Form->SpeedButton2->Click();
    Settle();

    if (c.Fails) {
        ASSERT_EQ(Errors.Messages.size(), 1);
        EXPECT_TRUE(Errors.Messages[0].contains(QString::fromStdString(chosen.string())))
            << Errors.Messages[0].toStdString();
    } else {
        EXPECT_TRUE(Errors.Messages.isEmpty()) << Errors.Messages.join('\n').toStdString();
        EXPECT_EQ(ReadBytes(chosen), reference);
    }
    for (const auto& [name, bytes] : kept) EXPECT_EQ(ReadBytes(In(name)), bytes) << name;
    if (c.AlsoCheck) c.AlsoCheck(chosen);
    if (!c.AfterDialog) {
        EXPECT_EQ(Listing(folder), before) << "nothing added, nothing left behind";
    }
    for (const std::string& name : Listing(folder))
        EXPECT_FALSE(name.starts_with(".")) << "a work file was left behind: " << name;
    TObservation after = Observation();
    after["Errors"] = state.at("Errors");
    EXPECT_EQ(Differences(state, after), TObservation{}) << "the window is as it was";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(SaveFaults),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace quorvel::testing
