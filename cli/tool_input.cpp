#include "cli/tool_input.h"

#include "cli/byte_sources.h"
#include "cli/tool_error.h"
#include "patterns/pattern_error.h"
#include "patterns/shown_text.h"

#include <array>
#include <optional>
#include <string_view>

namespace quorvel {
namespace {

// Appends what `source` gives until its end, or until it is more than MaxRleBytes.
// Returns false at the end of the input.
bool AppendSome(TByteSource& source, std::string& text, const std::string& name) {
    std::array<unsigned char, 65536> buffer;
    const std::size_t n = source.Read(buffer);
    text.append(reinterpret_cast<const char*>(buffer.data()), n);
    if (text.size() > MaxRleBytes)
        throw TToolError(ShownInputName(name) +
                         " is larger than 64 MiB, which no RLE pattern of this board needs");
    return n > 0;
}

} // namespace

std::string ShownInputName(const std::string& name) {
    return name == "-" ? "standard input" : QuotedText(name);
}

TToolInput ReadToolInput(const std::string& name, std::istream& standardInput, bool asRle,
                         const TRleChoices& choices, std::ostream& notes) {
    std::optional<TStreamSource> stream;
    std::optional<TFileSource> file;
    TByteSource& source = name == "-" ? static_cast<TByteSource&>(stream.emplace(standardInput))
                                      : file.emplace(PathOfName(name));

    std::string head;
    std::optional<TFileKind> kind;
    if (asRle) kind = TFileKind::Rle;
    while (!kind) kind = KindOfInput(head, !AppendSome(source, head, name));

    TToolInput input;
    input.Kind = *kind;
    if (input.Kind == TFileKind::PatternFile) {
        if (choices.TopLeft)
            throw TToolError("--at places an RLE pattern, and " + ShownInputName(name) +
                             " is a pattern file");
        TResumedSource rest(std::move(head), source);
        try {
            input.Pattern = LoadPattern(rest);
        } catch (const TPatternFileError& e) {
            // The window shows this bare, just after the user picked the file; on standard
            // error only the name tells which file ended too early.
            if (std::string_view(e.what()) != ReadBeyondEndOfFile) throw;
            throw TToolError(ShownInputName(name) + ": " + e.what());
        }
    } else {
        while (AppendSome(source, head, name)) {
        }
        input.Pattern = ConvertRleText(head, ShownInputName(name), choices, notes);
    }
    return input;
}

} // namespace quorvel
