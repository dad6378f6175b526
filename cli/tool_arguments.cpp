/*
 * Turns the argument list into one command. A single pass sorts arguments into options and plain
 * names, and only afterwards are the names counted and given their meaning, because options may
 * stand between them. For example, "a.rle --at 3,4 100 b.rle" leaves the names a.rle, 100 and
 * b.rle, which make a run of 100 generations. Arguments that fit no form throw TUsageError, while
 * a malformed cell gets a message of its own.
 */
#include "cli/tool_arguments.h"

#include "cli/tool_error.h"

#include <charconv>
#include <vector>

namespace quorvel {
namespace {

// A whole decimal number, an optional minus sign, nothing before or after it.
template <class Int> std::optional<Int> ParseWhole(std::string_view text) {
    Int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, and it reports a value too large for Int
    // as an error. It stops at the first character it cannot use, so "12x" is caught by comparing
    // `stop` with the end.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<TBoardCell> ParseCell(std::string_view text) {
    // Splits at the first comma, so "1,2,3" fails on "2,3". Whether the cell lies on the board is
    // not checked here; placing the pattern does that.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseWhole<int>(text.substr(0, comma));
    const auto y = ParseWhole<int>(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return TBoardCell{*x, *y};
}

std::optional<TToolForm> FormOption(std::string_view arg) {
    if (arg == "--to-rle") return TToolForm::ToRle;
    if (arg == "--from-rle") return TToolForm::FromRle;
    if (arg == "--png") return TToolForm::Png;
    return std::nullopt;
}

TToolCommand Only(TToolForm form) {
    TToolCommand command;
    command.Form = form;
    return command;
}

} // namespace

TToolCommand ParseToolArguments(std::span<const std::string_view> args) {
    TToolCommand command;
    std::optional<TToolForm> form;
    std::vector<std::string_view> names;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // "-" and negative numbers are names; a mistyped count is refused as a count.
        if (optionsEnded || !arg.starts_with("--")) {
            // After "--" even "-h" is a name, so a file called that can still be given.
            if (!optionsEnded && arg == "-h") return Only(TToolForm::Help);
            names.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            // Returns at once, so what follows is never examined: "--help --bogus" shows the help,
            // while "--bogus --help" is a usage error.
            return Only(TToolForm::Help);
        } else if (arg == "--version") {
            return Only(TToolForm::Version);
        } else if (const std::optional<TToolForm> f = FormOption(arg)) {
            // A second form is refused even when it repeats the first.
            if (form) throw TUsageError();
            form = f;
        } else if (arg == "--at") {
            if (command.At || i + 1 == args.size()) throw TUsageError();
            // The next argument is taken as the value whatever it looks like, so "-1,5" is parsed
            // as a cell and does not end up among the names.
            command.At = ParseCell(args[++i]);
            if (!command.At) throw TToolError("--at wants a cell as X,Y, such as --at 10,20");
        } else if (arg == "--substitute-rule") {
            command.SubstituteRule = true;
        } else {
            throw TUsageError();
        }
    }
    command.Form = form.value_or(TToolForm::Run);
    if (command.Form == TToolForm::Run) {
        if (names.size() != 2 && names.size() != 3) throw TUsageError();
        const auto generations = ParseWhole<std::int64_t>(names[1]);
        // Zero is refused along with negative counts, because the time per step is divided by this
        // number.
        if (!generations || *generations < 1) throw TUsageError();
        command.Generations = *generations;
        if (names.size() == 3) command.Output = std::string(names[2]);
    } else {
        // These forms always end up with an output, which Run relies on when it dereferences it
        // without a check.
        if (names.size() != 2) throw TUsageError();
        command.Output = std::string(names[1]);
    }
    command.Input = std::string(names[0]);
    return command;
}

} // namespace quorvel
