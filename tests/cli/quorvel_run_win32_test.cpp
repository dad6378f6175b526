// The tool where the system is Windows: the null device, by the names Windows keeps for it.

#include "tests/cli/tool_run_fixture.h"
#include "tests/support/boards.h"

#include <fstream>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::Glider;
using testing::TRunResult;

class QuorvelRunWin32Test : public testing::TToolRunFixture {};

// Every form that writes a file writes the null device where it stands, under any of its names,
// and no file of that name appears.
TEST_F(QuorvelRunWin32Test, NullDeviceIsWrittenInPlaceByEveryForm) {
    const std::string in = Save("in.quorvel", Glider(), {}).string();
    std::ofstream(folder / "in.rle") << "x = 3, y = 1\n3o!\n";
    const std::string rle = (folder / "in.rle").string();
    std::vector<std::vector<std::string>> forms = {
        {in, "3", "OUT"}, {"--to-rle", in, "OUT"}, {"--from-rle", rle, "OUT"}};
#ifdef QUORVEL_RUN_HAS_PNG
    forms.push_back({"--png", in, "OUT"});
#endif
    for (std::vector<std::string> args : forms)
        for (const std::string& device : {std::string("NUL"), (folder / "nul.quorvel").string()}) {
            SCOPED_TRACE(args[0] + " onto " + device);
            args.back() = device;
            const TRunResult r = Run(args);
            EXPECT_EQ(r.ExitStatus, 0) << r.Err;
            EXPECT_EQ(r.Err, "");
        }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"err", "in.quorvel", "in.rle", "out"}));
}

} // namespace
} // namespace quorvel
