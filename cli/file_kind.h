#pragma once
// The kinds of file the tool reads and writes, and how an input's first bytes tell them apart.

#include <optional>
#include <string_view>

namespace quorvel {

enum class TFileKind { PatternFile, Rle, Png };

// "a pattern file", "RLE", "a PNG picture", for messages.
const char* FileKindName(TFileKind kind);

// RLE when the text is what an RLE file begins with: lines that start with "#" or are blank,
// then the header's "x" and "="; anything else is a pattern file, whose first bytes are a
// binary record. Nothing while `head` ends before that is decided and more of it may come
// (`complete` false).
std::optional<TFileKind> KindOfInput(std::string_view head, bool complete);

// RLE for a name ending in ".rle" in any case, else a pattern file.
TFileKind KindOfOutputName(std::string_view name);

} // namespace quorvel
