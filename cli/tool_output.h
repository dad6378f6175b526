#pragma once
// Where the tool's result goes: a named file, replaced whole or not at all as every pattern file
// is (see ReplaceFile), or, for "-", standard output.

#include "cli/file_kind.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// Throws TPatternFileError, or TToolError when standard output fails.
void WriteToolOutput(const std::string& name, std::span<const unsigned char> bytes,
                     std::ostream& standardOutput);

// Writes `text` to a standard stream and flushes it: what a caller reads there is all it gets,
// so a failure fails the run, with `failure` (which names the stream) and the system's reason.
// Throws TToolError.
void WriteToStream(std::ostream& stream, std::string_view text, const char* failure);

// Refuses an output that is the input file itself, by whatever name, when the two kinds differ:
// writing it would put one format in place of the other. Throws TToolError.
void RefuseReplacingTheInput(const std::string& input, TFileKind inputKind,
                             const std::string& output, TFileKind outputKind);

} // namespace quorvel
