#pragma once
// The command line of quorvel-run: one form, its file names and numbers, and the options, which
// may stand anywhere among them. "-" names standard input or output; after "--" every argument
// is a name.

#include "core/board.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

enum class TToolForm { Run, ToRle, FromRle, Png, Help, Version };

struct TToolCommand {
    TToolForm Form = TToolForm::Run;
    std::string Input;                 // a file's name, or "-"
    std::int64_t Generations = 0;      // the run form's
    std::optional<std::string> Output; // a file's name, or "-"
    std::optional<TBoardCell> At;      // where an RLE pattern's top-left cell goes
    bool SubstituteRule = false;       // play the start rule where the pattern's cannot be
};

// Arguments that make no command: the tool answers with its usage line.
class TUsageError : public std::exception {};

// Throws TUsageError, or TToolError for a value that cannot be what its option wants.
TToolCommand ParseToolArguments(std::span<const std::string_view> args);

} // namespace quorvel
