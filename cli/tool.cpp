#include "cli/tool.h"

#include "cli/headless_run.h"
#include "cli/pattern_loading.h"
#include "cli/rle_conversion.h"
#include "cli/tool_error.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string>

namespace quorvel {
namespace {

constexpr int ExitFailure = 2;

constexpr char Usage[] =
    "usage: quorvel-run INPUT.quorvel GENERATIONS [OUTPUT.quorvel] | --to-rle INPUT.quorvel "
    "OUTPUT.rle | --from-rle INPUT.rle OUTPUT.quorvel [--at X,Y] | --png INPUT.quorvel "
    "OUTPUT.png (GENERATIONS a whole number of at least 1)";

constexpr char Help[] =
    "quorvel-run INPUT.quorvel GENERATIONS [OUTPUT.quorvel]\n"
    "    run the pattern GENERATIONS steps without a window, print\n"
    "    generations=N live=L born=B generation=G ns_per_step=T and save the result to OUTPUT\n"
    "quorvel-run --to-rle INPUT.quorvel OUTPUT.rle\n"
    "    write the living cells of the inner range as RLE, on the bounded plane :P104,86\n"
    "quorvel-run --from-rle INPUT.rle OUTPUT.quorvel [--at X,Y]\n"
    "    put an RLE pattern on an empty board, its top-left cell at X,Y (default: centred on\n"
    "    the window's view)\n"
    "quorvel-run --png INPUT.quorvel OUTPUT.png\n"
    "    draw the board as the window shows it at cell size 10\n";

// A whole decimal number, an optional minus sign, nothing before or after it.
template <class Int> std::optional<Int> ParseWhole(std::string_view text) {
    Int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<TBoardCell> ParseCell(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseWhole<int>(text.substr(0, comma));
    const auto y = ParseWhole<int>(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return TBoardCell{*x, *y};
}

class TUsageError : public std::exception {};

std::filesystem::path PathOf(std::string_view arg) {
    return std::filesystem::path(std::string(arg));
}

void Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
         TPngWriter writePng) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Help;
    } else if (!args.empty() && args[0] == "--to-rle") {
        if (args.size() != 3) throw TUsageError();
        ConvertToRle(PathOf(args[1]), PathOf(args[2]), err);
    } else if (!args.empty() && args[0] == "--from-rle") {
        std::optional<TBoardCell> at;
        if (args.size() == 5 && args[3] == "--at") {
            at = ParseCell(args[4]);
            if (!at) throw TToolError("--at wants a cell as X,Y, such as --at 10,20");
        } else if (args.size() != 3) {
            throw TUsageError();
        }
        ConvertFromRle(PathOf(args[1]), PathOf(args[2]), at, err);
    } else if (!args.empty() && args[0] == "--png") {
        if (args.size() != 3) throw TUsageError();
        if (!writePng) throw TToolError("this build has no PNG support (it was built without Qt)");
        const TLoadedPattern loaded = LoadPatternFile(PathOf(args[1]));
        writePng(PathOf(args[2]), DrawBoardPicture(loaded.Board, loaded.Colours));
    } else {
        const auto generations =
            args.size() == 2 || args.size() == 3 ? ParseWhole<std::int64_t>(args[1]) : std::nullopt;
        if (!generations || *generations < 1) throw TUsageError();
        const TRunFigures figures =
            RunPatternFile(PathOf(args[0]), *generations,
                           args.size() == 3 ? std::optional(PathOf(args[2])) : std::nullopt);
        // The line is all a caller gets, so a line that could not be written is a failure.
        out << FiguresLine(figures) << "\n" << std::flush;
        if (!out) throw TToolError("Cannot write the figures to standard output.");
    }
}

} // namespace

int RunTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
            TPngWriter writePng) {
    try {
        Run(args, out, err, writePng);
        return 0;
    } catch (const TUsageError&) {
        err << Usage << "\n";
    } catch (const std::exception& e) {
        err << "quorvel-run: " << e.what() << "\n";
    }
    return ExitFailure;
}

} // namespace quorvel
