// The tool's standard streams as it sees them: a stream that refuses a write is named in the
// message, which still reaches standard error when that stream failed only for a moment.

#include "cli/tool.h"
#include "patterns/pattern_layout.h"
#include "patterns/pattern_writer.h"
#include "tests/support/boards.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Refuses the first write, as a device out of room for a moment would, and keeps what follows.
class TRefusingOnceBuffer final : public std::streambuf {
public:
    std::string Text;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (Refuse()) return traits_type::eof();
        Text += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (Refuse()) return 0;
        Text.append(s, std::size_t(n));
        return n;
    }

private:
    bool Refuse() { return std::exchange(refusing_, false); }
    bool refusing_ = true;
};

TEST(ToolStreamsTest, StreamThatRefusesAWriteIsNamed) {
    const TScratchFolder folder;
    const std::string in = (folder / "in.quorvel").string();
    WritePattern(in, {}, testing::Glider());
    struct TCase {
        std::vector<std::string_view> Args;
        bool ErrorRefuses; // else standard output refuses
        std::string Message;
    };
    const TCase cases[] = {
        {{in, "3", "-"}, true, "Cannot write the figures to standard error."},
        {{in, "3", "-"}, false, "Cannot write to standard output."},
        {{in, "3"}, false, "Cannot write the figures to standard output."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        std::istringstream input;
        TRefusingOnceBuffer refusing;
        std::ostringstream taking;
        std::ostream refusingStream(&refusing);
        std::ostream& out = c.ErrorRefuses ? static_cast<std::ostream&>(taking) : refusingStream;
        std::ostream& err = c.ErrorRefuses ? refusingStream : static_cast<std::ostream&>(taking);
        EXPECT_EQ(RunTool(c.Args, input, out, err, nullptr), 2);
        const std::string errText = c.ErrorRefuses ? refusing.Text : taking.str();
        EXPECT_EQ(errText, "quorvel-run: " + c.Message + "\n");
        if (c.ErrorRefuses) {
            EXPECT_EQ(taking.str().size(), std::size_t{SavedFileBytes});
        }
    }
}

} // namespace
} // namespace quorvel
