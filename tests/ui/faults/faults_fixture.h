#pragma once
// The window's own Open and Save commands against files that fight back: the dialogs are
// answered with a name in a scratch folder, and what happens to the file between the dialog and
// the reading or writing is the test's to arrange. The tests run as root in CI, so every fault
// here is one that root cannot bypass either (a full device, a missing folder, a folder in place
// of a file, an immutable file, names the system refuses).

#include "tests/support/commands_fixture.h"
#include "tests/support/immutable_flag.h"
#include "tests/support/pattern_test_files.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::testing {

namespace fs = std::filesystem;

// The helpers are public so that tables of cases can prepare the scratch folder through them.
class TFaultsFixture : public TCommandsFixture {
public:
    fs::path Folder() const { return fs::path(Scratch.path().toStdString()); }

    // A name in the scratch folder, or an absolute one as it stands.
    fs::path In(const std::string& name) const {
        return name.starts_with('/') ? fs::path(name) : Folder() / name;
    }

    bool Freeze(const fs::path& path) {
        if (!SetImmutable(path, true)) return false;
        Frozen.push_back(path);
        return true;
    }

    // Answers the next dialog with `path`, running `meanwhile` after the user's choice and
    // before the window touches the file.
    static TFileDialog::TAnswerer Answer(const fs::path& path,
                                         const std::function<void()>& meanwhile) {
        return [path, meanwhile]() -> std::optional<QString> {
            if (meanwhile) meanwhile();
            return QString::fromStdString(path.string());
        };
    }

    // The control states and cells a user can see, and the cells of the outer ring, which a
    // file can set too.
    TObservation Observation() const {
        TObservation seen = Observe();
        std::string outer;
        for (int x = BoardMinX; x <= BoardMaxX; ++x)
            for (int y = BoardMinY; y <= BoardMaxY; ++y)
                if (!InInnerRange(x, y) && Form->Board.Cells(x, y))
                    outer += std::to_string(x) + "," + std::to_string(y) + "=" +
                             std::to_string(Form->Board.Cells(x, y)) + " ";
        seen["Outer"] = outer;
        return seen;
    }

    // Names in the scratch folder, the hidden ones a save works under included.
    std::vector<std::string> Listing(const fs::path& folder) const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

protected:
    void SetUp() override { ASSERT_TRUE(Scratch.isValid()); }

    void TearDown() override {
        // The scratch folder can only be removed once nothing in it is immutable.
        for (const fs::path& path : Frozen) SetImmutable(path, false);
        TCommandsFixture::TearDown();
    }

    QTemporaryDir Scratch;
    std::vector<fs::path> Frozen;
};

} // namespace quorvel::testing
